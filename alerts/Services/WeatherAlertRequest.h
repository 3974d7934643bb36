// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/UrlArgument.h"
#include "platform/Logging/LogValue.h"

#include <QString>

#include <variant>
#include <vector>

namespace Corvanel::Weather::Services {

// One value for an alert address template, escaped for its place when the frame fills it in.
class WeatherAlertUrlValue
{
public:
    // A query value: percent-encoded, so it can never add query keys (a null text gives "").
    WeatherAlertUrlValue(QString text)
        : _value(Query{std::move(text)})
    {
    }
    WeatherAlertUrlValue(const char* text)
        : WeatherAlertUrlValue(QString::fromUtf8(text))
    {
    }
    // Plain decimal digits.
    WeatherAlertUrlValue(int number)
        : _value(number)
    {
    }
    // A province or state code inside the path: accepted only as ASCII letters, lower-cased and
    // escaped as a path segment. Anything else fails the call in the frame's "Unexpected error"
    // row when the address is built.
    static WeatherAlertUrlValue RegionCode(QString code)
    {
        WeatherAlertUrlValue value(0);
        value._value = Code{std::move(code)};
        return value;
    }

    // The platform form; throws std::invalid_argument for a code that is not letters only.
    Platform::UrlArgument ToUrlArgument() const;

private:
    struct Query
    {
        QString Text;
    };
    struct Code
    {
        QString Text;
    };
    std::variant<Query, int, Code> _value;
};

// One GET of an alert service. Only the HTTP client's default headers are sent.
struct WeatherAlertRequest
{
    // The service's address, "{0}", "{1}", ... marking where the values go.
    QString UrlTemplate;
    std::vector<WeatherAlertUrlValue> UrlValues;
    // The arguments of every log line of the call, as the caller passed them, in placeholder order.
    std::vector<Platform::LogValue> LogArguments;
};

} // namespace Corvanel::Weather::Services
