// SPDX-License-Identifier: MIT
#pragma once

class QQuickWindow;

namespace Corvanel::Weather::Bench {

// Clicks every visible tab in turn, a few rounds, and prints per click
// "tabs-<TAB>-<round>-selection-us" (from the click to the first frame showing the new selection),
// "-complete-us" (to the first frame showing the tab's new page view), "-gap-us" (the longest
// time between two frames meanwhile, the window's worst freeze). Quits when done.
void MeasureTabSwitches(QQuickWindow *window);

// A bare window of 48 texts in a Repeater whose click recolours one text: "bare-click-<i>-us",
// from each click to its frame. The figure a tab's selection frame is held against. Returns the
// process's exit code.
int MeasureBareWindowClicks(int argc, char **argv);

} // namespace Corvanel::Weather::Bench
