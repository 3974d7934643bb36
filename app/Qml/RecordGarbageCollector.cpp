// SPDX-License-Identifier: MIT
#include "app/Qml/RecordGarbageCollector.h"

#include "foundation/Models/ModelBase.h"

#include <QQmlEngine>

namespace Corvanel::Weather::Qml {

RecordGarbageCollector::RecordGarbageCollector(QQmlEngine &engine) : _engine(engine)
{
    // Zero: after the announcements of the same pass of the event loop and the bindings they
    // re-evaluate, which run as they are announced.
    _pending.setSingleShot(true);
    _pending.setInterval(0);
    connect(&_pending, &QTimer::timeout, this, &RecordGarbageCollector::Collect);
}

void RecordGarbageCollector::Watch(const Extensions::MVVM::V2::ModelBase &store)
{
    connect(&store, &Extensions::MVVM::V2::ModelBase::PropertyChanged, this, [this] {
        if (!_pending.isActive())
            _pending.start();
    });
}

void RecordGarbageCollector::Collect()
{
    _engine.collectGarbage();
    ++_collections;
}

} // namespace Corvanel::Weather::Qml
