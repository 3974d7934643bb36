// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Helpers/ValidationRules.h"
#include "foundation/Interfaces/IValidation.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"
#include "foundation/Models/ValidationExceptionItem.h"
#include "foundation/Models/ValidationItem.h"

#include <QHash>

#include <memory>
#include <vector>

namespace Corvanel::Extensions::MVVM::V2 {

using ValidationExceptionList = ObservableCollection<std::shared_ptr<ValidationExceptionItem>>;

// A model with form validation: registered properties are checked against the rules the class
// declares for them (DeclareRule), and the failures, at most one per property, are listed.
class ValidationModelBase : public ModelBase, public IValidation, public IValidationRuleSource
{
    Q_OBJECT
public:
    TAVELO_PROPERTY_AS(std::shared_ptr<Corvanel::Extensions::MVVM::V2::ValidationExceptionList>, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*,
                    ValidationExceptionItems, std::make_shared<ValidationExceptionList>())
    TAVELO_PROPERTY(bool, HasValidationErrors, false)

public:
    ~ValidationModelBase() override;

    // Registers a property; an unknown name throws, a second registration changes nothing.
    void AddValidation(const QString& propertyName, const QString& friendlyName = {}) override;
    void RemoveValidation(const QString& propertyName) override;
    void ClearValidation() override;
    // Validates every registered property with its current value; never throws a
    // ValidationError.
    void ValidateAll() override;

    std::vector<ValidationRule> RulesFor(const QString& memberName) const override;

protected:
    ValidationModelBase() = default;

    void DeclareRule(const QString& propertyName, ValidationRule rule);

    // Validates one value of a registered property; with throwException a failure raises a
    // ValidationError after the list has been updated.
    void Validate(const QString& propertyName, const QVariant& newValue, bool throwException = true);

private:
    std::shared_ptr<ValidationItem> GetValidationItem(const QString& propertyName) const;
    void UpdateValidationExceptions(const QString& propertyName, const QString& displayName,
                                    bool isValid, const std::optional<ValidationResult>& result,
                                    bool throwException);
    void UpdateHasValidationErrors();

    std::vector<std::shared_ptr<ValidationItem>> _validations;
    QHash<QString, std::vector<ValidationRule>> _rules;
};

} // namespace Corvanel::Extensions::MVVM::V2
