// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Preferences/ISecretProtector.h"

#include <memory>

namespace Corvanel::Weather::Services {

// The protection of this platform: DPAPI on Windows, AES-256-GCM with a per-user key file
// elsewhere.
std::shared_ptr<ISecretProtector> CreateDefaultSecretProtector();

} // namespace Corvanel::Weather::Services
