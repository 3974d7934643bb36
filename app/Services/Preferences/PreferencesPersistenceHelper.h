// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/DTO/LocationDto.h"
#include "app/Models/DTO/PreferencesDto.h"
#include "app/Services/Preferences/ISecretProtector.h"
#include "app/Stores/IPreferencesReader.h"
#include "platform/Logging/ILogger.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Corvanel::Weather::Models::Implementation::Geocoding {
class AddressLocationModel;
}

namespace Corvanel::Weather::Services {

// A save that failed for a reason the caller should log: access to the folder was refused.
class PreferencesSaveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads and writes the persisted part of the preferences store as one JSON document
// (settings/preferences.json). The pollen-service key is stored protected; a plain key found
// in the file is used and written back protected at the next save.
class PreferencesPersistenceHelper : public Stores::IPreferencesReader
{
public:
    // A larger file is no preferences file (it is unusable, as a broken one is).
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    PreferencesPersistenceHelper(QString preferencesFile, std::shared_ptr<ISecretProtector> protector,
                                 std::shared_ptr<Platform::ILogger> logger = {});

    const QString& PreferencesFile() const { return _preferencesFile; }
    // Where an unusable regular file is kept before anything overwrites it.
    QString InvalidFileCopy() const { return _preferencesFile + QStringLiteral(".invalid"); }

    // True when the file was read and applied. False when it is missing, cannot be read, is not
    // a regular file of at most MaxFileBytes or is not a valid preferences document; the store
    // then applies its defaults. Never throws, never waits on a FIFO and logs nothing.
    bool LoadPreferences(Stores::PreferencesStore& store) const noexcept override;

    // True when the whole file was written and synced. False for an input/output failure such as
    // a full disk (nothing logged, an earlier file stays as it was). Throws PreferencesSaveError when access is refused; a failure
    // while building the record passes through as it is. A key that cannot be protected is never
    // written in clear: the other settings are saved, the key keeps the text already in the file
    // (or none), and a Warning is logged.
    bool SavePreferences(const Stores::PreferencesStore& store) const;

    static Models::DTO::PreferencesDto MapToDto(const Stores::PreferencesStore& store);
    static void MapFromDto(const Models::DTO::PreferencesDto& record, Stores::PreferencesStore& store);
    static Models::DTO::LocationDto MapLocationToDto(
        const Models::Implementation::Geocoding::AddressLocationModel& location);
    static std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel> MapDtoToLocation(
        const Models::DTO::LocationDto& record);

    // Test seam: runs after the new text is on disk and before it replaces the file.
    void SetBeforeReplaceHook(std::function<void()> hook) { _beforeReplace = std::move(hook); }

private:
    static std::optional<Models::DTO::PreferencesDto> ParseFile(const QByteArray& bytes) noexcept;
    QString StoredKeyText(const Stores::PreferencesStore& store) const;
    QString KeyInTheFile() const;
    bool KeepUnusableFileAside() const;

    QString _preferencesFile;
    std::shared_ptr<ISecretProtector> _protector;
    std::shared_ptr<Platform::ILogger> _logger;
    std::function<void()> _beforeReplace;
    // Set when the last load found the file there but unusable (also when it could not be read).
    mutable std::atomic<bool> _lastLoadRejectedFile{false};
};

} // namespace Corvanel::Weather::Services
