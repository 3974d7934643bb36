// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Preferences/ISecretProtector.h"

namespace Corvanel::Weather::Services {

// Windows data protection (DPAPI) in the current user's scope: only the same user on the same
// machine can open the value. Built on Windows only.
class DpapiSecretProtector final : public ISecretProtector
{
public:
    QString Scheme() const override;
    QByteArray Protect(const QByteArray& plain) override;
    std::optional<QByteArray> Unprotect(const QByteArray& data) override;
};

} // namespace Corvanel::Weather::Services
