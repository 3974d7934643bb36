// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IDisposable.h"
#include "foundation/Models/ModelBase.h"

namespace Corvanel::Weather::ViewModels {

// A view model that is disposed once; a page detaches itself from the stores and stops its
// work in OnDisposing.
class ViewModelBase : public Corvanel::Extensions::MVVM::V2::ModelBase, public Corvanel::Weather::IDisposable
{
    Q_OBJECT
public:
    // Runs OnDisposing the first time; later calls do nothing.
    void Dispose() override { Dispose(true); }
    // Runs OnDisposing only when `disposing` is true; either way the view model counts as disposed.
    void Dispose(bool disposing);

    bool IsDisposed() const { return _disposedValue; }

protected:
    ViewModelBase() = default;
    virtual void OnDisposing() {}

private:
    bool _disposedValue = false;
};

} // namespace Corvanel::Weather::ViewModels
