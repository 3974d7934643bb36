// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanel::Weather::Services::Caching {

// Writes the compact JSON of the cache files: no white space, empty values as null, numbers in
// their shortest round-trip form, every non-ASCII and HTML-sensitive character as a \u escape.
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

    const std::string &Output() const { return out_; }
    std::string Take() { return std::move(out_); }

    // The shortest text that reads back as value, in the form of the .NET round-trip format
    // ("0.1", "1E+15", "1E-05", "-0").
    static std::string FormatNumber(double value);
    static std::string FormatDate(const QDate &date);

private:
    void BeforeValue();
    void Quoted(std::string_view asciiText);

    std::string out_;
    std::vector<bool> first_;
    bool afterName_ = false;
};

} // namespace Corvanel::Weather::Services::Caching
