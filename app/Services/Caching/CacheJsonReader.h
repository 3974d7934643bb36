// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Services::Caching {

// A cache file that is not strict JSON of the expected form. The message names the place
// ("$.data[2].Temperature") and the form expected, never the value found.
class CacheFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict reading of the cache files: names compared exactly (letter case included) by the
// callers, JSON kinds never converted (no numbers in strings, no fractions for whole numbers).
namespace CacheJsonReader {

using Json = nlohmann::json;

// The file's bytes as one JSON value. A Unicode signature (UTF-8, UTF-16 or UTF-32) is
// recognised and skipped; bytes that are not valid UTF-8 read as U+FFFD. Comments, trailing
// commas and anything after the value are syntax errors (nlohmann's parse_error).
Json Parse(const QByteArray &bytes);

[[noreturn]] void Fail(const std::string &path, const char *expected);

// The object at path, or a failure.
const Json::object_t &Object(const Json &value, const std::string &path);
// The array at path, nullptr for null, or a failure.
const Json::array_t *Array(const Json &value, const std::string &path);

QString Text(const Json &value, const std::string &path);                      // string or null
std::optional<double> Number(const Json &value, const std::string &path);       // finite number or null
std::optional<int> WholeNumber(const Json &value, const std::string &path);     // integral, 32-bit, or null
bool Flag(const Json &value, const std::string &path);                          // true or false
std::optional<QDate> Date(const Json &value, const std::string &path);          // "yyyy-MM-dd" or null
std::optional<QDateTime> DateTime(const Json &value, const std::string &path);  // ISO 8601 or null; wall clock, Qt::UTC

std::string Member(const std::string &path, const std::string &name);
std::string Element(const std::string &path, std::size_t index);

} // namespace CacheJsonReader

} // namespace Corvanel::Weather::Services::Caching
