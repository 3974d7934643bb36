// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace Corvanel::Weather::Hosting {

// Turns SIGTERM, SIGINT and SIGHUP (on Windows: the console's close and break events) into an
// orderly end of the run. Install comes first in the entry point, before anything slow, so a
// signal at any moment of the start is caught: until the event loop runs it only marks the run
// as ended (Requested), and the start skips what is left of it; while an object of this class
// exists, a signal also quits the running event loop. Either way the program ends through its
// normal exit path. The signal handler itself only sets a flag and writes one byte to a pipe.
// A signal that the process was started with ignored (nohup) stays ignored.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    // Process-wide; Install again after Uninstall starts afresh.
    static void Install();
    static void Uninstall();
    // Whether a termination signal has arrived since Install.
    static bool Requested();

    // Needs the Qt application object.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void OnSignal();

    QSocketNotifier *_notifier = nullptr;
};

} // namespace Corvanel::Weather::Hosting
