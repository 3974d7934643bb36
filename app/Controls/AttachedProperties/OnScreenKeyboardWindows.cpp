// SPDX-License-Identifier: MIT
// Built on Windows only.
#include "app/Controls/AttachedProperties/OnScreenKeyboardWindows.h"

#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Controls::AttachedProperties {

namespace {

// Starts TabTip.exe from the program-files folder and ends it again through the process handle
// kept in _process. Show replaces that handle with the one from the latest start, and Close takes
// it and ends the process if it still runs. The destructor only closes the handle, so a keyboard
// still running outlives this object.
QString ProgramFilesFolder()
{
    PWSTR folder = nullptr;
    QString result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, 0, nullptr, &folder)))
        result = QString::fromWCharArray(folder);
    // The caller has to free the path whether or not the call succeeded; null is accepted.
    CoTaskMemFree(folder);
    return result; // empty without the folder: the path then starts with the backslash
}

std::runtime_error LastError(const char *what)
{
    return std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

} // namespace

OnScreenKeyboardWindows::OnScreenKeyboardWindows() = default;

OnScreenKeyboardWindows::~OnScreenKeyboardWindows()
{
    if (_process != nullptr)
        CloseHandle(static_cast<HANDLE>(_process));
}

QString OnScreenKeyboardWindows::Location() const
{
    return ProgramFilesFolder() + QStringLiteral("\\Common Files\\Microsoft Shared\\ink\\TabTip.exe");
}

void OnScreenKeyboardWindows::Show()
{
    // Kept in a local because lpFile points into it during the call.
    const std::wstring path = Location().toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // Without this flag hProcess is not filled in, and Close would have nothing to end.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = L"open";
    info.lpFile = path.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        throw LastError("the touch keyboard could not be started");
    // The earlier handle is let go only after a successful start, so a failed one leaves Close
    // able to end the earlier process.
    if (_process != nullptr)
        CloseHandle(static_cast<HANDLE>(_process));
    _process = info.hProcess; // may be null when the shell handed the start to a running copy
}

bool OnScreenKeyboardWindows::Close()
{
    if (_process == nullptr)
        return false;
    HANDLE process = static_cast<HANDLE>(_process);
    // Cleared before the throw below, so that neither a second Close nor the destructor uses the
    // closed handle.
    _process = nullptr;
    // A wait of 0 returns at once; WAIT_TIMEOUT means the process has not ended yet.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    const bool ended = !running || TerminateProcess(process, 0);
    CloseHandle(process);
    if (!ended)
        throw LastError("the touch keyboard could not be ended");
    return running;
}

std::shared_ptr<IOnScreenKeyboard> CreatePlatformOnScreenKeyboard()
{
    return std::make_shared<OnScreenKeyboardWindows>();
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
