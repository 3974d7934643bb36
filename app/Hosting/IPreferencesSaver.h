// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Hosting {

// Writes the preferences store through the preferences file's writer. The exit and clean-up
// sequences take it from the container; the preferences code registers the implementation.
class IPreferencesSaver
{
public:
    virtual ~IPreferencesSaver() = default;
    // True when the writer reports success, false when it reports a failure; other failures
    // are thrown.
    virtual bool SavePreferences() = 0;
};

} // namespace Corvanel::Weather::Hosting
