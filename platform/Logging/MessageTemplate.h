// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/LogValue.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Corvanel::Platform {

// Message templates with named placeholders ("Fetching {Latitude}"), "{{" and "}}" for literal
// braces. Arguments are matched to placeholders by position, in order of appearance; a
// placeholder without an argument stays as written. A format or alignment after ':' or ','
// inside a placeholder is ignored.
class MessageTemplate {
public:
    using ValueRenderer = std::function<QString(const LogValue &)>;

    // The placeholder names in order of appearance (a name used twice appears twice).
    static QStringList PlaceholderNames(const QString &messageTemplate);

    // Fills the placeholders, each value written by the renderer (LogValue::ToString by default).
    static QString Render(const QString &messageTemplate, const std::vector<LogValue> &args,
                          const ValueRenderer &renderer = {});
};

} // namespace Corvanel::Platform
