// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ValidationResult.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

class ValidationHelper
{
public:
    ValidationHelper() = delete;

    // Checks newValue against the rules the instance declares for memberName: true and
    // onSuccess when all pass, else false and onFailure with the first failing result. A value
    // that cannot be the member's type is an argument error.
    static bool ValidateProperty(const QObject& instance, const QString& memberName,
                                 const QVariant& newValue, const std::function<void()>& onSuccess,
                                 const std::function<void(const ValidationResult&)>& onFailure);

    // Digit keys of the main keyboard (48-57) and the number pad (96-105); with decimals also
    // 46, 110 and 190.
    static bool IsKeyNumericOnly(int keycode, bool allowDecimals = false);

    // Digits only (and points, any number of them, with decimals); false for an empty text.
    static bool IsTextNumericOnly(const QString& text, bool allowDecimals = false);
};

} // namespace Corvanel::Extensions::MVVM::V2
