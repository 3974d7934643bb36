// SPDX-License-Identifier: MIT
#include "app/Hosting/ISingleInstanceLock.h"

#include <stdexcept>
#include <windows.h>

namespace Corvanel::Weather {
namespace {

// A named mutex created with initial ownership: only the creator holds it, and only the thread
// that created it may release it (the UI thread, at exit or in the emergency clean-up).
class NamedMutexSingleInstanceLock final : public ISingleInstanceLock
{
public:
    explicit NamedMutexSingleInstanceLock(const QString &name)
    {
        _handle = ::CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(name.utf16()));
        _first = _handle != nullptr && ::GetLastError() != ERROR_ALREADY_EXISTS;
        if (_handle == nullptr)
            _first = true; // no named mutex to be had: run without a lock
    }

    ~NamedMutexSingleInstanceLock() override
    {
        if (_handle != nullptr)
            ::CloseHandle(_handle);
    }

    bool IsFirstInstance() const override { return _first; }

    void Release() override
    {
        if (_handle == nullptr || !_first)
            return;
        const BOOL released = ::ReleaseMutex(_handle);
        ::CloseHandle(_handle);
        _handle = nullptr;
        if (!released)
            throw std::runtime_error("ReleaseMutex failed");
    }

private:
    HANDLE _handle = nullptr;
    bool _first = false;
};

} // namespace

std::unique_ptr<ISingleInstanceLock> CreateSingleInstanceLock(const QString &name)
{
    return std::make_unique<NamedMutexSingleInstanceLock>(name);
}

} // namespace Corvanel::Weather
