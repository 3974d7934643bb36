// SPDX-License-Identifier: MIT
#include "app/Composition/InputMethodChoice.h"

#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/DrmMode.h"
#include "app/Services/Preferences/PreferencesJsonContext.h"

#include <QFile>
#include <QtGlobal>

#if !defined(Q_OS_WIN)
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"
#endif

namespace Corvanel::Weather::Services {

namespace {

std::optional<QByteArray> ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
