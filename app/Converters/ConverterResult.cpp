// SPDX-License-Identifier: MIT
#include "app/Converters/ConverterResult.h"

namespace Corvanel::Weather::Converters {

// Builds the outcomes that carry no value. Each factory sets one field of a default result, so
// Value() stays an invalid QVariant and callers must test IsError() and IsUnset() to tell these
// from a plain null.
ConverterResult ConverterResult::InvalidCast()
{
    ConverterResult result;
    result.m_error = BindingError{BindingErrorKind::InvalidCast,
                                  QStringLiteral("Specified cast is not valid.")};
    return result;
}

ConverterResult ConverterResult::NotSupported()
{
    ConverterResult result;
    result.m_error = BindingError{BindingErrorKind::NotSupported,
                                  QStringLiteral("Specified method is not supported.")};
    return result;
}

ConverterResult ConverterResult::Unset()
{
    ConverterResult result;
    result.m_unset = true;
    return result;
}

} // namespace Corvanel::Weather::Converters
