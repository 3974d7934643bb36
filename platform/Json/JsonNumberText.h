// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonReaderCore.h"
#include "platform/Json/JsonValue.h"

#include <QString>

namespace Corvanel::Platform {

// A JSON number kept as the text it was written with ("47.60620" stays "47.60620"), for values
// that are passed on as text and must not lose digits through a double.
struct JsonNumberText
{
    QString Text;

    friend bool operator==(const JsonNumberText&, const JsonNumberText&) = default;
};

} // namespace Corvanel::Platform

namespace Corvanel::Platform::JsonDetail {

// The number's text; an integer has no text of its own, but JSON allows it no leading zeros
// or plus sign, so its decimal form is exactly what was written.
QString NumberTextOf(const JsonScalar& value);

template <>
struct JsonValue<JsonNumberText>
{
    static void Scalar(JsonReaderCore& reader, JsonNumberText& slot, const JsonScalar& value)
    {
        switch (value.Kind) {
        case JsonScalarKind::Integer:
        case JsonScalarKind::Unsigned:
        case JsonScalarKind::Float: slot.Text = NumberTextOf(value); return;
        default: reader.FailKind("a number", value.Kind);
        }
    }
    static void Start(JsonReaderCore& reader, JsonNumberText&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "a number", kind);
    }
};

} // namespace Corvanel::Platform::JsonDetail
