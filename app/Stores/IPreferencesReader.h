// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Stores {

class PreferencesStore;

// Reads the preferences file into the store. The preferences library implements it; the store
// holds only this interface, so that it does not depend on the library that writes its file.
class IPreferencesReader
{
public:
    virtual ~IPreferencesReader() = default;
    // True when the file was read and applied; false leaves the store to apply its defaults.
    virtual bool LoadPreferences(PreferencesStore& store) const noexcept = 0;
};

} // namespace Corvanel::Weather::Stores
