// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvanel::Weather::Services::Api {

// The parameters of a request target's query string, decoded ("+" is a space, "%XX" a byte, the
// bytes UTF-8). Names match regardless of letter case.
class ApiQueryString {
public:
    // From the raw target ("/api/location?query=a&country=USA"); everything before the first "?"
    // and from "#" on is ignored.
    explicit ApiQueryString(std::string_view target);

    // None when the name does not occur; otherwise its values joined by "," (a name without "="
    // or with an empty value counts as present with the empty text).
    std::optional<QString> Value(const QString &name) const;

    static QString Decode(std::string_view text);

private:
    std::vector<std::pair<QString, QString>> _parameters;
};

} // namespace Corvanel::Weather::Services::Api
