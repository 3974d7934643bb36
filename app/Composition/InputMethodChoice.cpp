// SPDX-License-Identifier: MIT
#include "app/Composition/InputMethodChoice.h"

#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/DrmMode.h"
#include "app/Services/Preferences/PreferencesJsonContext.h"
#include "app/Services/Preferences/PreferencesPersistenceHelper.h"
#include "platform/Files/BoundedFileReader.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN)
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"
#endif

namespace Corvanel::Weather::Services {

namespace {

// As the preferences store reads it: a file that is not a regular one of bounded size is none.
std::optional<QByteArray> ReadFile(const QString &path)
{
    auto content = Platform::ReadBoundedFile(path, PreferencesPersistenceHelper::MaxFileBytes);
    if (!content.IsRead())
        return std::nullopt;
    return std::move(content.Bytes);
}

} // namespace

bool InputMethodChoice::UsesOnScreenKeyboard(bool drm, const std::optional<QByteArray> &preferences)
{
    if (drm)
        return true;
    if (!preferences)
        return false;
    try {
        // Read as the store reads it: a key left out counts as false.
        const auto record = PreferencesJsonContext::Read(*preferences);
        return record && (!record->IsDesktopMode || record->IsRaspberryPi);
    } catch (...) {
        return false;
    }
}

void InputMethodChoice::Select(int argc, char **argv)
{
    Select(argc, argv, Helpers::ApplicationHelper::PreferencesFile());
}

void InputMethodChoice::Select(int argc, char **argv, const QString &preferencesFile)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(preferencesFile);
#else
    if (UsesOnScreenKeyboard(Hosting::DrmMode::IsRequested(argc, argv), ReadFile(preferencesFile)))
        Controls::AttachedProperties::OnScreenKeyboardLinux::SelectInputMethod();
#endif
}

} // namespace Corvanel::Weather::Services
