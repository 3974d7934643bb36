// SPDX-License-Identifier: MIT
#include "foundation/Models/ValidationModelBase.h"

#include "foundation/Extensions/CollectionExtensions.h"
#include "foundation/Extensions/TypeExtensions.h"
#include "foundation/Helpers/ValidationHelper.h"

#include <stdexcept>

namespace Corvanel::Extensions::MVVM::V2 {

using ::Corvanel::Extensions::V2::CollectionExtensions;
using ::Corvanel::Extensions::V2::TypeExtensions;

// Keeps a list of registered properties, checks values against their rules and mirrors the outcome
// in a failure list and an error flag. A check runs from Validate through ValidationHelper, whose
// two callbacks both end in UpdateValidationExceptions; that edits the list, refreshes the flag
// and only then may throw. Properties have to be registered first, since Validate ignores unknown
// names. Rules are stored apart from registrations, so removing or clearing a registration leaves
// its rules in place for a later one.
ValidationModelBase::~ValidationModelBase() = default;

void ValidationModelBase::AddValidation(const QString& propertyName, const QString& friendlyName)
{
    // Looking the name up in the meta-object makes a misspelled one fail at registration;
    // ValidateAll would otherwise pass an invalid QVariant for it.
    if (!TypeExtensions::GetPropertyExtended(*metaObject(), propertyName)) {
        const QString message = QStringLiteral("Property \"%1\" could not be found for type \"%2\"!")
                                    .arg(propertyName, QString::fromLatin1(metaObject()->className()));
        throw std::runtime_error(message.toStdString());
    }
    if (GetValidationItem(propertyName))
        return;
    _validations.push_back(std::make_shared<ValidationItem>(propertyName, friendlyName));
}

void ValidationModelBase::RemoveValidation(const QString& propertyName)
{
    const auto item = GetValidationItem(propertyName);
    if (!item)
        return;
    // The local shared pointer keeps the item alive after the erase, so its display name can still
    // be read below.
    std::erase(_validations, item);
    // Failures are matched by their shown name here, as they were listed.
    const QString displayName = item->DisplayName();
    auto& failures = *ValidationExceptionItems();
    CollectionExtensions::Apply(failures, [&failures, &displayName](const auto& failure) {
        if (failure->Name() == displayName)
            failures.Remove(failure);
    });
    UpdateHasValidationErrors();
}

void ValidationModelBase::ClearValidation()
{
    _validations.clear();
    ValidationExceptionItems()->Clear();
    SetHasValidationErrors(false);
}

void ValidationModelBase::ValidateAll()
{
    // Walks a copy, so registering or removing a property while a check runs cannot invalidate the
    // loop.
    for (const auto& item : std::vector(_validations)) {
        const auto property = TypeExtensions::GetPropertyExtended(*metaObject(), item->Name());
        QVariant value = property ? property->read(this) : QVariant();
        // A required rule must see an empty text, not a missing one.
        if (property && property->metaType() == QMetaType::fromType<QString>() && value.toString().isNull())
            value = QVariant(QStringLiteral(""));
        // Passing false lets the loop go on after a failure, so one pass lists the failures of all
        // registered properties.
        Validate(item->Name(), value, false);
    }
}

std::vector<ValidationRule> ValidationModelBase::RulesFor(const QString& memberName) const
{
    // An unknown name gives an empty vector and, unlike operator[], adds no entry to the hash.
    return _rules.value(memberName);
}

void ValidationModelBase::DeclareRule(const QString& propertyName, ValidationRule rule)
{
    // The first rule for a name creates its vector; later ones are appended in declaration order,
    // duplicates included.
    _rules[propertyName].push_back(std::move(rule));
}

void ValidationModelBase::Validate(const QString& propertyName, const QVariant& newValue, bool throwException)
{
    const auto item = GetValidationItem(propertyName);
    if (!item)
        return;
    const QString displayName = item->DisplayName();
    ValidationHelper::ValidateProperty(
        *this, propertyName, newValue,
        [&] { UpdateValidationExceptions(propertyName, displayName, true, std::nullopt, throwException); },
        [&](const ValidationResult& result) {
            UpdateValidationExceptions(propertyName, displayName, false, result, throwException);
        });
}

std::shared_ptr<ValidationItem> ValidationModelBase::GetValidationItem(const QString& propertyName) const
{
    for (const auto& item : _validations)
        if (item->Name() == propertyName)
            return item;
    return nullptr;
}

void ValidationModelBase::UpdateValidationExceptions(const QString& propertyName, const QString& displayName,
                                                     bool isValid, const std::optional<ValidationResult>& result,
                                                     bool throwException)
{
    auto& failures = *ValidationExceptionItems();
    std::shared_ptr<ValidationExceptionItem> current;
    for (const auto& failure : failures)
        if (failure->PropertyName() == propertyName) {
            current = failure;
            break;
        }
    if (isValid) {
        if (current)
            failures.Remove(current);
    } else if (!current) {
        // Reached only when the property has no entry yet, which keeps the list at one entry per
        // property.
        auto failure = std::make_shared<ValidationExceptionItem>();
        failure->SetName(displayName);
        failure->SetPropertyName(propertyName);
        if (result)
            failure->SetResult(*result);
        // Added only once filled, so code reacting to the list change sees a complete entry.
        failures.Add(failure);
    }
    UpdateHasValidationErrors();
    // The throw comes last: a caller that catches the error finds the list and the flag already
    // updated.
    if (!isValid && result && throwException)
        throw ValidationError(*result);
}

void ValidationModelBase::UpdateHasValidationErrors()
{
    SetHasValidationErrors(!ValidationExceptionItems()->IsEmpty());
}

} // namespace Corvanel::Extensions::MVVM::V2
