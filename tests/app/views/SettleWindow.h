// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/PageHost.h"
#include "tests/app/views/VisualTree.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QTimer>

// Bindings, polish and a few frames of `window`, and the pages its hosts are still making (they
// are made between frames), with a bound on the wait.
inline void Settle(QQuickWindow *window)
{
    const auto building = [window] {
        bool any = false;
        ForEachItem(window->contentItem(), [&](QQuickItem *item) {
            if (const auto *host = qobject_cast<Corvanel::Weather::Controls::PageHost *>(item))
                any = any || host->building();
        });
        const QQmlIncubationController *incubation = window->incubationController();
        return any || (incubation && incubation->incubatingObjectCount() > 0);
    };
    for (int round = 0; round < 3 || (building() && round < 200); ++round) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window->update();
        loop.exec();
        QCoreApplication::processEvents();
    }
}
