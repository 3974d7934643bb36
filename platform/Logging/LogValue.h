// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace Corvanel::Platform {

// A name printed without quotes, such as an enumeration member or an HTTP status name
// ("NotFound"), as opposed to a string value taken from outside.
struct LogToken {
    QString Text;
    friend bool operator==(const LogToken &, const LogToken &) = default;
};

// One typed argument of a log event. Keeping the kind lets the renderer quote and escape
// strings while printing numbers and tokens as they are.
class LogValue {
public:
    enum class Kind { Null, String, Integer, Double, Boolean, Token };

    LogValue() = default;
    LogValue(std::nullptr_t) {}
    LogValue(const QString &text) : value_(text) {}
    LogValue(QStringView text) : value_(text.toString()) {}
    LogValue(const char *text);
    LogValue(const std::string &text) : value_(QString::fromStdString(text)) {}
    LogValue(bool flag) : value_(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    LogValue(T number) : value_(static_cast<qint64>(number)) {}
    template <std::floating_point T>
    LogValue(T number) : value_(static_cast<double>(number)) {}
    LogValue(LogToken token) : value_(std::move(token)) {}
    template <typename T>
    LogValue(const std::optional<T> &maybe) {
        if (maybe)
            *this = LogValue(*maybe);
    }

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Accessors for the kind held; other kinds give the type's default.
    QString AsString() const;
    qint64 AsInteger() const;
    double AsDouble() const;
    bool AsBoolean() const;

    // Plain text without quotes: strings and tokens as they are, integers in decimal, doubles in
    // the shortest round-trip form with "." as separator, booleans "True"/"False", null "(null)".
    QString ToString() const;

    friend bool operator==(const LogValue &, const LogValue &) = default;

private:
    std::variant<std::monostate, QString, qint64, double, bool, LogToken> value_;
};

} // namespace Corvanel::Platform
