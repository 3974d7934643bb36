// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace Corvanel::Extensions::MVVM::V2 {

// The outcome of one failed rule.
struct ValidationResult
{
    QString ErrorMessage;
    QStringList MemberNames;

    friend bool operator==(const ValidationResult&, const ValidationResult&) = default;
};

// Raised by a validation that was asked to throw; carries the failing result.
class ValidationError : public std::runtime_error
{
public:
    explicit ValidationError(ValidationResult result)
        : std::runtime_error(result.ErrorMessage.toStdString()), _result(std::move(result))
    {
    }
    const ValidationResult& Result() const { return _result; }

private:
    ValidationResult _result;
};

} // namespace Corvanel::Extensions::MVVM::V2

Q_DECLARE_METATYPE(Corvanel::Extensions::MVVM::V2::ValidationResult)
