// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace Corvanel::Weather::Services {

// Raised when a secret cannot be put into its protected form. The text never holds the secret.
class SecretProtectionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Keeps a user's secret protected at rest with a facility of the operating system, bound to
// the current user.
class ISecretProtector
{
public:
    virtual ~ISecretProtector() = default;

    // The short name of the protection, part of the stored text, so a value made by another
    // facility (a file copied from another system) is recognised and left alone.
    virtual QString Scheme() const = 0;
    // The protected form of plain. Throws SecretProtectionError.
    virtual QByteArray Protect(const QByteArray& plain) = 0;
    // The plain secret; none when the data cannot be opened (other user, lost key, damaged).
    virtual std::optional<QByteArray> Unprotect(const QByteArray& data) = 0;
};

} // namespace Corvanel::Weather::Services
