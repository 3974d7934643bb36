// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonWriter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanel::Weather::Services::Caching {

// Writes the compact JSON of the cache files through the platform's writer: no white space,
// empty values as null, numbers in their shortest round-trip form, text escaped as every file
// of the program is (non-ASCII and HTML-sensitive characters as \u escapes).
class CacheJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Name(std::string_view name);

    void Null();
    void Text(const QString &value);                  // a null text is written as null
    void Flag(bool value);
    void WholeNumber(std::optional<int> value);
    void Number(std::optional<double> value);         // throws std::invalid_argument when not finite
    void Date(std::optional<QDate> value);            // "yyyy-MM-dd"
    void DateTime(std::optional<QDateTime> value);    // "yyyy-MM-ddTHH:mm:ss[.f]", no offset
    void Identifier(const QUuid &value);

    std::string Output() const { return writer_.Text().toStdString(); }
    std::string Take() { return writer_.Take().toStdString(); }

    // The shortest text that reads back as value, in the form of the .NET round-trip format
    // ("0.1", "1E+15", "1E-05", "-0").
    static std::string FormatNumber(double value);
    static std::string FormatDate(const QDate &date);

private:
    Platform::JsonWriter writer_ = Platform::JsonWriter::Compact();
};

} // namespace Corvanel::Weather::Services::Caching
