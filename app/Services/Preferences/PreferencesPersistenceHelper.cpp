// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/PreferencesPersistenceHelper.h"

#include "app/Services/Preferences/PreferencesJsonContext.h"
#include "app/Services/Preferences/ProtectedKeyText.h"
#include "app/Stores/PreferencesStore.h"
#include "platform/Files/AtomicFileWriter.h"
#include "platform/Files/BoundedFileReader.h"
#include "platform/Logging/NullLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Corvanel::Weather::Services {

using Models::DTO::LocationDto;
using Models::DTO::PreferencesDto;
using Models::Implementation::Geocoding::AddressLocationModel;
using Platform::AtomicFileWriter;
using Platform::AtomicWriteOptions;
using Platform::BoundedFileContent;
using Stores::PreferencesStore;

namespace {

// Loads the preferences file into the store and saves the store back, with PreferencesDto as the
// step between. A load parses the file and opens the protected key before it touches the store. A
// save maps the store, protects the key, prepares the folder, sets an unusable file aside and then
// replaces the file. Both sides share _lastLoadRejectedFile, which makes a save copy a file whose
// settings never reached the store. A key text that could not be opened is held in the store, so
// that a save can write it back.
BoundedFileContent ReadFile(const QString& path)
{
    return Platform::ReadBoundedFile(path, PreferencesPersistenceHelper::MaxFileBytes);
}

// Used for the preferences file and for the copy of a rejected one, since both can contain the key
// text. Only the main write passes a hook.
AtomicWriteOptions OwnerOnly(std::function<void()> beforeReplace = {})
{
    AtomicWriteOptions options;
    options.OwnerOnly = true;
    options.BeforeReplace = std::move(beforeReplace);
    return options;
}

// The folder that mkpath would have to create into: the nearest one that exists.
bool NearestExistingFolderRefusesWriting(const QString& folder)
{
    QFileInfo info(folder);
    // Climbs one level at a time: for /a/b/c with only /a present it tries c, then b, and stops at
    // /a.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // The root is its own parent, so without this check the loop would never end when no level
        // exists.
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    // When the nearest existing entry is a file, the path is wrong rather than refused, so the
    // save reports a plain failure instead of throwing.
    return info.isDir() && !info.isWritable();
}

} // namespace

// The protector may be null: a load then leaves a protected key unopened, and a save keeps the key
// text already in the file.
PreferencesPersistenceHelper::PreferencesPersistenceHelper(QString preferencesFile,
                                                           std::shared_ptr<ISecretProtector> protector,
                                                           std::shared_ptr<Platform::ILogger> logger)
    : _preferencesFile(std::move(preferencesFile)), _protector(std::move(protector)),
      _logger(Platform::NullLogger::OrNull(std::move(logger)))
{
}

// Invalid content and the literal null both come back as no record, so callers treat either as an
// unusable file.
std::optional<PreferencesDto> PreferencesPersistenceHelper::ParseFile(const QByteArray& bytes) noexcept
{
    try {
        return PreferencesJsonContext::Read(bytes);
    } catch (...) {
        return std::nullopt;
    }
}

bool PreferencesPersistenceHelper::LoadPreferences(PreferencesStore& store) const noexcept
{
    try {
        const BoundedFileContent content = ReadFile(_preferencesFile);
        if (content.State == BoundedFileContent::Outcome::Missing) {
            // Without a file there is nothing to keep, so the next save needs no copy.
            _lastLoadRejectedFile = false;
            return false;
        }
        // Set before the outcome is known, so that each early return and exception below leaves it
        // true. It is cleared only once the store has been filled.
        _lastLoadRejectedFile = true;
        if (!content.IsRead())
            return false;
        auto record = ParseFile(content.Bytes);
        if (!record)
            return false;

        std::optional<QString> unopened;
        // A key that is not in the protected form is taken over as it stands; the next save sends
        // it through StoredKeyText.
        if (ProtectedKeyText::IsProtected(record->AtmosporeApiKey)) {
            const auto plain = _protector ? ProtectedKeyText::Open(*_protector, record->AtmosporeApiKey)
                                          : std::nullopt;
            if (plain) {
                record->AtmosporeApiKey = *plain;
            } else {
                // The protected text is put by and the key itself becomes null, which is the state
                // in which StoredKeyText writes the old text back.
                unopened = record->AtmosporeApiKey;
                record->AtmosporeApiKey = QString();
            }
        }
        MapFromDto(*record, store);
        // Called on each successful load, also with none, so that a text left from an earlier load
        // cannot be written back later.
        store.SetUnopenedStoredApiKey(std::move(unopened));
        _lastLoadRejectedFile = false;
        return true;
    } catch (...) {
        return false;
    }
}

// Tells three states apart. A null key means that none is set, so a text that could not be opened
// is kept; an empty key is stored as empty and so drops that text; anything else is protected.
QString PreferencesPersistenceHelper::StoredKeyText(const PreferencesStore& store) const
{
    const QString& key = store.AtmosporeApiKey();
    if (key.isNull())
        return store.UnopenedStoredApiKey().value_or(QString());
    if (key.isEmpty())
        return key;
    // One key that cannot be protected (no protection here, no writable key file) must not
    // cost every other setting of the run, nor be written in clear.
    QString reason;
    if (!_protector) {
        reason = QStringLiteral("no protection is available");
    } else {
        try {
            // Only SecretProtectionError is handled here; another exception leaves SavePreferences
            // before the file is touched.
            return ProtectedKeyText::Protect(*_protector, key);
        } catch (const SecretProtectionError& error) {
            reason = QString::fromUtf8(error.what());
        }
    }
    _logger->LogWarning(QStringLiteral("The pollen service key cannot be protected ({Reason}); the preferences are "
                                       "saved with the key already in the file"),
                        reason);
    return KeyInTheFile();
}

// Reads the file again and returns its key text without opening it. A missing, unreadable or
// invalid file gives a null string, and the save then stores no key.
QString PreferencesPersistenceHelper::KeyInTheFile() const
{
    const BoundedFileContent content = ReadFile(_preferencesFile);
    const auto record = content.IsRead() ? ParseFile(content.Bytes) : std::nullopt;
    return record ? record->AtmosporeApiKey : QString();
}

// True means that the save may replace the file. The file is read anew because it may have changed
// since the load.
bool PreferencesPersistenceHelper::KeepUnusableFileAside() const
{
    const BoundedFileContent content = ReadFile(_preferencesFile);
    using Outcome = BoundedFileContent::Outcome;
    if (content.State == Outcome::Missing)
        return true;
    if (content.State == Outcome::Failed)
        return false; // it cannot be kept, so it must not be replaced either
    // A FIFO or a device holds no settings to keep; the save replaces it (or refuses a link to one).
    if (!content.IsRegularFile())
        return true;
    // Parsing now is not enough: if the load rejected the file, say after a passing read error,
    // its settings are not in the store and the save would wipe them out.
    if (!_lastLoadRejectedFile && content.IsRead() && ParseFile(content.Bytes))
        return true;
    // Copied in pieces, so that a file too large to read costs no memory either.
    if (!AtomicFileWriter::Copy(_preferencesFile, InvalidFileCopy(), OwnerOnly()).IsWritten())
        return false;
    // Cleared only after the copy succeeded, so a failed copy is tried again at the next save, and
    // later saves do not copy a valid file.
    _lastLoadRejectedFile = false;
    return true;
}

bool PreferencesPersistenceHelper::SavePreferences(const PreferencesStore& store) const
{
    PreferencesDto record = MapToDto(store);
    // MapToDto has put the plain key into the record, so this must replace it before the text is
    // made. It must also come before the file is replaced, because it may fall back on the key in
    // the old file.
    record.AtmosporeApiKey = StoredKeyText(store);
    const QByteArray text = PreferencesJsonContext::Write(record);

    const QString folder = QFileInfo(_preferencesFile).absolutePath();
    // Checked before mkpath, so that an unusable path creates no folders.
    if (_preferencesFile.isEmpty() || QFileInfo(_preferencesFile).isDir())
        return false;
    if (!QDir().mkpath(folder)) {
        // Refused access is raised as an error, while other failures only return false.
        if (NearestExistingFolderRefusesWriting(folder))
            throw PreferencesSaveError("Access to the preferences folder was refused.");
        return false;
    }
#ifndef Q_OS_WIN
    // Also applied to a folder that existed before. The execute bit is needed to reach the files
    // inside it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    // Must come before the write, which replaces the very content that is to be kept.
    if (!KeepUnusableFileAside())
        return false;
    switch (AtomicFileWriter::Write(_preferencesFile, text, OwnerOnly(_beforeReplace)).State) {
    case AtomicFileWriter::Outcome::Written:
        return true;
    case AtomicFileWriter::Outcome::AccessDenied:
        throw PreferencesSaveError("Access to the preferences folder was refused.");
    case AtomicFileWriter::Outcome::Failed:
        break;
    }
    return false;
}

PreferencesDto PreferencesPersistenceHelper::MapToDto(const PreferencesStore& store)
{
    PreferencesDto record;
    record.IsDesktopMode = store.IsDesktopMode();
    record.IsRaspberryPi = store.IsRaspberryPi();
    record.UseBackendApi = store.UseBackendApi();
    record.SelectedRefreshInterval = store.SelectedRefreshInterval();
    record.SelectedTemperatureUnit = store.SelectedTemperatureUnit();
    record.SelectedSoilMoistureUnit = store.SelectedSoilMoistureUnit();
    record.SelectedTimeFormatUnit = store.SelectedTimeFormatUnit();
    record.SelectedDistanceUnit = store.SelectedDistanceUnit();
    record.SelectedBarometerUnit = store.SelectedBarometerUnit();
    record.SelectedWindSpeedUnit = store.SelectedWindSpeedUnit();
    record.SelectedWindowStyle = store.SelectedWindowStyle();
    record.AtmosporeApiKey = store.AtmosporeApiKey();
    if (const auto& current = store.CurrentLocation())
        record.CurrentLocation = MapLocationToDto(*current);
    // Null entries are left out, so three entries with one null give two records. A list that
    // exists but is empty stays present and is written as an empty array; only a missing list
    // becomes null.
    if (const auto& locations = store.Locations()) {
        std::vector<LocationDto> entries;
        entries.reserve(static_cast<std::size_t>(locations->Count()));
        for (const auto& location : *locations)
            if (location)
                entries.push_back(MapLocationToDto(*location));
        record.Locations = std::move(entries);
    }
    return record;
}

void PreferencesPersistenceHelper::MapFromDto(const PreferencesDto& record, PreferencesStore& store)
{
    store.SetIsDesktopMode(record.IsDesktopMode);
    store.SetIsRaspberryPi(record.IsRaspberryPi);
    store.SetUseBackendApi(record.UseBackendApi);
    // An absent interval leaves the store's value as it is, whereas the units and the window style
    // are always overwritten.
    if (record.SelectedRefreshInterval)
        store.SetSelectedRefreshInterval(record.SelectedRefreshInterval);
    store.SetSelectedTemperatureUnit(record.SelectedTemperatureUnit);
    store.SetSelectedSoilMoistureUnit(record.SelectedSoilMoistureUnit);
    store.SetSelectedTimeFormatUnit(record.SelectedTimeFormatUnit);
    store.SetSelectedDistanceUnit(record.SelectedDistanceUnit);
    store.SetSelectedBarometerUnit(record.SelectedBarometerUnit);
    store.SetSelectedWindSpeedUnit(record.SelectedWindSpeedUnit);
    store.SetSelectedWindowStyle(record.SelectedWindowStyle);
    // LoadPreferences has already replaced a protected text by the plain key or by null, so the
    // store is not handed the protected form as a key.
    store.SetAtmosporeApiKey(record.AtmosporeApiKey);
    if (record.CurrentLocation)
        store.SetCurrentLocation(MapDtoToLocation(*record.CurrentLocation));
    // An absent or empty list does not clear the locations already in the store.
    if (record.Locations && !record.Locations->empty()) {
        // Filled completely before it is handed over, so the store receives the whole list in one
        // call.
        auto locations = std::make_shared<Stores::LocationCollection>();
        for (const LocationDto& entry : *record.Locations)
            locations->Add(MapDtoToLocation(entry));
        store.SetLocations(std::move(locations));
    }
}

// The counterpart of MapDtoToLocation. A new field must be added to both, and to WriteLocation, or
// it is lost between a save and the next load.
LocationDto PreferencesPersistenceHelper::MapLocationToDto(const AddressLocationModel& location)
{
    LocationDto record;
    record.City = location.City();
    record.Zip = location.Zip();
    record.State = location.State();
    record.County = location.County();
    record.Country = location.Country();
    record.Latitude = location.Latitude();
    record.Longitude = location.Longitude();
    record.Key = location.Key();
    record.IsSelected = location.IsSelected();
    return record;
}

std::shared_ptr<AddressLocationModel> PreferencesPersistenceHelper::MapDtoToLocation(const LocationDto& record)
{
    // Each call makes a new object, so after a load the current location and its entry in the list
    // are separate objects, even for the same place.
    auto location = std::make_shared<AddressLocationModel>();
    location->SetCity(record.City);
    location->SetZip(record.Zip);
    location->SetState(record.State);
    location->SetCounty(record.County);
    location->SetCountry(record.Country);
    location->SetLatitude(record.Latitude);
    location->SetLongitude(record.Longitude);
    location->SetKey(record.Key);
    location->SetIsSelected(record.IsSelected);
    return location;
}

} // namespace Corvanel::Weather::Services
