// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace Corvanel::Weather::Hosting {

// Turns SIGTERM and SIGINT (on Windows: the console's close and break events) into a quit of
// the Qt event loop, so the program ends through its normal exit path. The signal handler
// itself only writes one byte to a pipe; the loop reads it and quits.
class TerminationSignals final : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void OnSignal();

    QSocketNotifier *_notifier = nullptr;
};

} // namespace Corvanel::Weather::Hosting
