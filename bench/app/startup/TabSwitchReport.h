// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace Corvanel::Weather::Bench {

// The "name value" lines of one probe run.
using ProbeMarks = std::map<QByteArray, long long>;
// One run of the probe in a mode (TAVELO_PROBE_MODE); nothing when it failed.
using ProbeRun = std::function<std::optional<ProbeMarks>(const QString &mode)>;

// The tabs part: per tab, from a click to the frame that shows the selection and to the frame that
// shows the complete page (its first showing and the later ones apart), medians over `runs` runs,
// beside a bare window's click and the goals; the longest time between two frames meanwhile.
void PrintTabSwitchHeader(int runs);
void ReportTabSwitches(const char *configuration, int runs, const ProbeRun &run);

} // namespace Corvanel::Weather::Bench
