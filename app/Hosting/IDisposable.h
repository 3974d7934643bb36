// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather {

// An object that releases what it holds when its owner is done with it. The container calls
// Dispose on the objects it created when it is itself disposed, newest first.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Corvanel::Weather
