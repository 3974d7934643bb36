// SPDX-License-Identifier: MIT
#include "foundation/Helpers/ValidationHelper.h"

#include "foundation/Extensions/TypeExtensions.h"
#include "foundation/Helpers/ValidationRules.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Corvanel::Extensions::MVVM::V2 {

using ::Corvanel::Extensions::V2::TypeExtensions;

// Checks a candidate value against a model's rules, and key codes or text for numeric input.
// ValidateProperty first tests that the value can convert to the member's type, then asks the
// instance for its rules and reports the outcome through one of two optional callbacks as well as
// the return value.
bool ValidationHelper::ValidateProperty(const QObject& instance, const QString& memberName,
                                        const QVariant& newValue, const std::function<void()>& onSuccess,
                                        const std::function<void(const ValidationResult&)>& onFailure)
{
    const auto property = TypeExtensions::GetPropertyExtended(*instance.metaObject(), memberName);
    // The type test is skipped for an unknown member, a null value and a member declared as
    // QVariant; the rules alone then decide.
    if (property && newValue.isValid() && !newValue.isNull()
        && property->metaType() != QMetaType::fromType<QVariant>()
        && !newValue.canConvert(property->metaType()))
        throw std::invalid_argument("The value does not fit the type of " + memberName.toStdString());

    std::optional<ValidationResult> failure;
    // An instance that is not a rule source has no rules to fail, so the value passes.
    if (const auto* source = dynamic_cast<const IValidationRuleSource*>(&instance)) {
        for (const ValidationRule& rule : source->RulesFor(memberName)) {
            failure = rule(newValue, memberName);
            // Stopping here means the order of the rules decides which failure is reported.
            if (failure)
                break;
        }
    }
    if (!failure) {
        if (onSuccess)
            onSuccess();
        return true;
    }
    if (onFailure)
        onFailure(*failure);
    return false;
}

bool ValidationHelper::IsKeyNumericOnly(int keycode, bool allowDecimals)
{
    if ((keycode >= 48 && keycode <= 57) || (keycode >= 96 && keycode <= 105))
        return true;
    return allowDecimals && (keycode == 46 || keycode == 110 || keycode == 190);
}

bool ValidationHelper::IsTextNumericOnly(const QString& text, bool allowDecimals)
{
    if (text.isEmpty())
        return false;
    // `$` also matches before one final line break, as the entry fields expect.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Points are not counted: "1.2.3" and "." match, while "-1" and "1,5" do not.
    static const QRegularExpression decimals(QStringLiteral("^[0-9.]+$"));
    return (allowDecimals ? decimals : digits).match(text).hasMatch();
}

} // namespace Corvanel::Extensions::MVVM::V2
