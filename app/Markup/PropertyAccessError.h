// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Markup {

enum class PropertyAccessErrorKind { InvalidCast, NullReference, NotSupported };

// A bindable property read or written with a source, target or value it cannot take. The
// property is left unchanged. Typed binding paths never cause one; it marks a programming error.
class PropertyAccessError : public std::logic_error
{
public:
    PropertyAccessError(PropertyAccessErrorKind kind, const std::string &message)
        : std::logic_error(message), _kind(kind)
    {
    }

    PropertyAccessErrorKind Kind() const { return _kind; }

private:
    PropertyAccessErrorKind _kind;
};

} // namespace Corvanel::Weather::Markup
