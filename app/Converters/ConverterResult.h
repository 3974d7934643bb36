// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace Corvanel::Weather::Converters {

enum class BindingErrorKind { InvalidCast, NotSupported };

// What a binding receives instead of a value when a conversion cannot be made; the binding then
// shows its fallback.
struct BindingError
{
    BindingErrorKind Kind;
    QString Message;
};

// The outcome of one conversion: a value (possibly null), the toolkit's unset value (the binding
// falls back as if nothing was bound) or a binding error. Conversions never throw on input.
class ConverterResult
{
public:
    ConverterResult() = default;
    ConverterResult(QVariant value) : m_value(std::move(value)) {}

    static ConverterResult InvalidCast();
    static ConverterResult NotSupported();
    static ConverterResult Unset();

    bool IsError() const { return m_error.has_value(); }
    bool IsUnset() const { return m_unset; }
    const std::optional<BindingError> &Error() const { return m_error; }
    const QVariant &Value() const { return m_value; }

private:
    QVariant m_value;
    std::optional<BindingError> m_error;
    bool m_unset = false;
};

} // namespace Corvanel::Weather::Converters
