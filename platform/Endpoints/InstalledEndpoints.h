// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>

namespace Corvanel::Platform {

class ILogger;

// The endpoint set of this installation, as the program reads it at start: the built-in hosts
// with the overrides of settings/endpoints.json in the folder of the running executable.
class InstalledEndpoints {
public:
    static QString FilePath();
    static ServiceEndpoints Load(const std::shared_ptr<ILogger> &logger = {});
};

} // namespace Corvanel::Platform
