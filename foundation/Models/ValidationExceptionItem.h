// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IValidationExceptionItem.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ValidationResult.h"

namespace Corvanel::Extensions::MVVM::V2 {

// One current validation failure, listed by a form.
class ValidationExceptionItem : public ModelBase, public IValidationExceptionItem
{
    Q_OBJECT
public:
    ValidationExceptionItem() = default;

    // Holds the display name, not the property name: UpdateValidationExceptions stores
    // DisplayName() here and RemoveValidation compares against it. A property "Mail" registered as
    // "E-mail address" is listed under the latter.
    TAVELO_PROPERTY_CUSTOM(QString, Name)
    const QString& Name() const override { return m_Name; }
    void SetName(QString value) { NotifyOfChange(NameProperty, std::move(value), m_Name); }

    // The key by which UpdateValidationExceptions finds the entry a property already has.
    TAVELO_PROPERTY_CUSTOM(QString, PropertyName)
    const QString& PropertyName() const override { return m_PropertyName; }
    void SetPropertyName(QString value)
    {
        NotifyOfChange(PropertyNameProperty, std::move(value), m_PropertyName);
    }

    // Keeps its default, an empty message without member names, when a failure is reported without
    // a result.
    TAVELO_PROPERTY_CUSTOM(Corvanel::Extensions::MVVM::V2::ValidationResult, Result)
    const ValidationResult& Result() const override { return m_Result; }
    void SetResult(ValidationResult value) { NotifyOfChange(ResultProperty, std::move(value), m_Result); }
};

} // namespace Corvanel::Extensions::MVVM::V2
