// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

namespace Corvanel::Weather {

// A system-wide lock that tells the first running copy of the program from later ones.
// The operating system releases it when the holding process ends, however it ends.
class ISingleInstanceLock
{
public:
    virtual ~ISingleInstanceLock() = default;

    // True when this process holds the lock (or the platform has no such locks).
    [[nodiscard]] virtual bool IsFirstInstance() const = 0;

    // Gives the lock up; later calls do nothing. Throws std::runtime_error on failure.
    virtual void Release() = 0;
};

// Takes the lock named `name` for this process: a named mutex on Windows, an exclusive flock
// on a file named after it in the user's runtime folder elsewhere.
std::unique_ptr<ISingleInstanceLock> CreateSingleInstanceLock(const QString &name);

} // namespace Corvanel::Weather
