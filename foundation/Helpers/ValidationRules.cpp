// SPDX-License-Identifier: MIT
#include "foundation/Helpers/ValidationRules.h"

#include <QRegularExpression>

namespace Corvanel::Extensions::MVVM::V2 {

namespace {

// Builds validation rules as lambdas that capture their limits and message by value, so a rule
// stays usable after its factory returns. A rule gives nullopt for a pass and otherwise lets
// Failure choose between the custom and the default message. Apart from Required, the rules let a
// missing value pass, so a mandatory member needs Required as well.
bool IsMissing(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

std::optional<ValidationResult> Failure(const QString& message, const QString& fallback,
                                        const QString& memberName)
{
    // A custom message is used as it stands; a "%1" in it is not replaced by the member name.
    return ValidationResult{message.isEmpty() ? fallback : message, {memberName}};
}

} // namespace

ValidationRule ValidationRules::Required(QString message)
{
    return [message](const QVariant& value, const QString& member) -> std::optional<ValidationResult> {
        // Only a value stored as QString can be blank: "  " trims to nothing and fails, while the
        // number 0 counts as present.
        const bool blank = value.metaType() == QMetaType::fromType<QString>()
            && value.toString().trimmed().isEmpty();
        if (!IsMissing(value) && !blank)
            return std::nullopt;
        return Failure(message, QStringLiteral("The %1 field is required.").arg(member), member);
    };
}

ValidationRule ValidationRules::Range(double minimum, double maximum, QString message)
{
    return [=](const QVariant& value, const QString& member) -> std::optional<ValidationResult> {
        if (IsMissing(value))
            return std::nullopt;
        // Numeric text converts too: with limits 1 and 10, "7" passes, but "abc" leaves ok false
        // and fails whatever the limits are.
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && number >= minimum && number <= maximum)
            return std::nullopt;
        return Failure(message,
                       QStringLiteral("The field %1 must be between %2 and %3.")
                           .arg(member, QString::number(minimum), QString::number(maximum)),
                       member);
    };
}

ValidationRule ValidationRules::StringLength(int maximumLength, int minimumLength, QString message)
{
    return [=](const QVariant& value, const QString& member) -> std::optional<ValidationResult> {
        if (IsMissing(value))
            return std::nullopt;
        // Counts UTF-16 code units, so a character stored as a surrogate pair counts as two. With
        // a minimum of 2 and a maximum of 5, "a" fails and "ab" passes.
        const qsizetype length = value.toString().size();
        if (length >= minimumLength && length <= maximumLength)
            return std::nullopt;
        return Failure(message,
                       QStringLiteral("The field %1 must be a string with a maximum length of %2.")
                           .arg(member)
                           .arg(maximumLength),
                       member);
    };
}

ValidationRule ValidationRules::RegularExpression(QString pattern, QString message)
{
    // Built once per rule, not once per check. Anchoring makes the whole text match: "[0-9]+"
    // accepts "12" but not "12a".
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return [=](const QVariant& value, const QString& member) -> std::optional<ValidationResult> {
        if (IsMissing(value) || value.toString().isEmpty())
            return std::nullopt;
        if (expression.match(value.toString()).hasMatch())
            return std::nullopt;
        return Failure(message,
                       QStringLiteral("The field %1 must match the regular expression '%2'.")
                           .arg(member, pattern),
                       member);
    };
}

} // namespace Corvanel::Extensions::MVVM::V2
