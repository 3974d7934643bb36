// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class QQmlEngine;

namespace Corvanel::Extensions::MVVM::V2 {
class ModelBase;
}

namespace Corvanel::Weather::Qml {

// Records reach QML as values (a list of shared records in a QVariant). Every binding that reads
// one leaves a JavaScript wrapper holding a copy of the list, garbage at once but keeping every
// record of it alive until the engine's collector next runs. That collector is driven by the
// JavaScript heap alone, which a refresh hardly grows, so replaced forecasts would pile up over
// thousands of refreshes. Once a watched store has announced changes (the refresh loop replaces
// its lists together, on the UI thread), this runs one collection, after the bindings have read
// the new values; nothing runs while nothing changes.
class RecordGarbageCollector final : public QObject
{
public:
    explicit RecordGarbageCollector(QQmlEngine &engine);

    // Every announcement of store schedules a collection; a burst of them makes one.
    void Watch(const Extensions::MVVM::V2::ModelBase &store);

    int Collections() const { return _collections; }

private:
    void Collect();

    QQmlEngine &_engine;
    QTimer _pending;
    int _collections = 0;
};

} // namespace Corvanel::Weather::Qml
