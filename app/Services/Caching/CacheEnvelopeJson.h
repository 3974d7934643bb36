// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheDto.h"
#include "app/Services/Caching/CacheJsonReader.h"
#include "app/Services/Caching/CacheJsonWriter.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace Corvanel::Weather::Services::Caching::CacheEnvelopeJson {

// {"cache_date":"yyyy-MM-dd","location":...,"data":...}, always all three, in this order.
template <typename T, typename WriteData>
std::string Write(const Models::DTO::CacheDto<T> &envelope, WriteData writeData)
{
    CacheJsonWriter writer;
    writer.BeginObject();
    writer.Name("cache_date");
    writer.Date(envelope.CacheDate);
    writer.Name("location");
    writer.Text(envelope.Location);
    writer.Name("data");
    if (envelope.Data)
        writeData(writer, *envelope.Data);
    else
        writer.Null();
    writer.EndObject();
    return writer.Take();
}

// Only the three names in exactly this letter case are the envelope's; anything else is
// skipped, and a missing member keeps the new envelope's value (the smallest date, no location,
// no data).
template <typename T, typename ReadData>
std::optional<Models::DTO::CacheDto<T>> Read(const QByteArray &text, ReadData readData)
{
    const CacheJsonReader::Json json = CacheJsonReader::Parse(text);
    if (json.is_null())
        return std::nullopt;
    Models::DTO::CacheDto<T> envelope;
    for (const auto &[name, value] : CacheJsonReader::Object(json, "$")) {
        if (name == "cache_date") {
            const auto date = CacheJsonReader::Date(value, "$.cache_date");
            if (!date)
                CacheJsonReader::Fail("$.cache_date", "a date \"yyyy-MM-dd\"");
            envelope.CacheDate = *date;
        } else if (name == "location") {
            envelope.Location = CacheJsonReader::Text(value, "$.location");
        } else if (name == "data") {
            if (value.is_null())
                envelope.Data.reset();
            else
                envelope.Data = readData(value, std::string("$.data"));
        }
    }
    return envelope;
}

} // namespace Corvanel::Weather::Services::Caching::CacheEnvelopeJson
