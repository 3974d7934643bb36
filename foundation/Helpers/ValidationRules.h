// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ValidationResult.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Corvanel::Extensions::MVVM::V2 {

// A rule checks a candidate value of one member; it yields a result when the value fails.
using ValidationRule =
    std::function<std::optional<ValidationResult>(const QVariant& value, const QString& memberName)>;

// Where a model declares the rules of its members (ValidationModelBase implements it).
class IValidationRuleSource
{
public:
    virtual ~IValidationRuleSource() = default;
    virtual std::vector<ValidationRule> RulesFor(const QString& memberName) const = 0;
};

// A few common rules. An empty message gives the default text naming the member.
class ValidationRules
{
public:
    ValidationRules() = delete;

    // Fails for a missing value and for an empty or blank text.
    static ValidationRule Required(QString message = {});
    // Fails for a number outside [minimum, maximum]; a missing value passes.
    static ValidationRule Range(double minimum, double maximum, QString message = {});
    // Fails for a text longer than maximumLength or shorter than minimumLength.
    static ValidationRule StringLength(int maximumLength, int minimumLength = 0, QString message = {});
    // Fails for a text that does not match the whole pattern; a missing or empty value passes.
    static ValidationRule RegularExpression(QString pattern, QString message = {});
};

} // namespace Corvanel::Extensions::MVVM::V2
