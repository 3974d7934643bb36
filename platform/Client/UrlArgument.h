// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace Corvanel::Platform {

// One value for an address template: a text (percent-encoded for a query value when inserted),
// a path segment (percent-encoded, "." included, so it is never a "." or ".." step) or an
// integer (plain decimal digits).
class UrlArgument
{
public:
    UrlArgument(QString text)
        : _value(std::move(text))
    {
    }
    UrlArgument(const char* text)
        : _value(QString::fromUtf8(text))
    {
    }
    UrlArgument(int number)
        : _value(static_cast<std::int64_t>(number))
    {
    }
    UrlArgument(std::int64_t number)
        : _value(number)
    {
    }

    static UrlArgument PathSegment(QString text)
    {
        UrlArgument argument(std::move(text));
        argument._pathSegment = true;
        return argument;
    }

    // The form inserted into the address.
    QString Encoded() const;

private:
    std::variant<QString, std::int64_t> _value;
    bool _pathSegment = false;
};

} // namespace Corvanel::Platform
