// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/DefaultSecretProtector.h"

#ifdef Q_OS_WIN
#include "app/Services/Preferences/DpapiSecretProtector.h"
#else
#include "app/Services/Preferences/AesGcmSecretProtector.h"
#endif

namespace Corvanel::Weather::Services {

// Chooses the protector at compile time, so a build contains just one of them; the key file
// variant is created with its default folder.
std::shared_ptr<ISecretProtector> CreateDefaultSecretProtector()
{
#ifdef Q_OS_WIN
    return std::make_shared<DpapiSecretProtector>();
#else
    return std::make_shared<AesGcmSecretProtector>();
#endif
}

} // namespace Corvanel::Weather::Services
