// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Corvanel::Weather::Converters {

// The brush converters' view of the application's resources: a lookup by key without a theme
// variant. The application installs its resource host's lookup; until then nothing is found.
class BrushResources
{
public:
    using Lookup = std::function<std::optional<QVariant>(const QString &key)>;

    BrushResources() = delete;

    static void SetLookup(Lookup lookup);

    // A brush found is returned as it is (a QBrush or the theme's shared brush object); a colour
    // becomes a new solid brush; anything else, or nothing, gives Fallback.
    static QVariant Resolve(const QString &key);

    // Immutable solid grey, #FF808080.
    static const QBrush &Fallback();
};

} // namespace Corvanel::Weather::Converters
