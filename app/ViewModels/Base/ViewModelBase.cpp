// SPDX-License-Identifier: MIT
#include "app/ViewModels/Base/ViewModelBase.h"

namespace Corvanel::Weather::ViewModels {

// Runs the disposal hook before setting the flag, so a hook that throws can run again.
void ViewModelBase::Dispose(bool disposing)
{
    if (_disposedValue)
        return;
    if (disposing)
        OnDisposing();
    _disposedValue = true;
}

} // namespace Corvanel::Weather::ViewModels
