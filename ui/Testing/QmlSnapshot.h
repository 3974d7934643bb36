// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Corvanel::Ui::Testing {

// A QGuiApplication for tests, made once (offscreen unless the environment chose a
// platform; the software scene graph, as the product's offscreen runs use).
void EnsureGuiApplication();

// Loads a QML component into an offscreen window, records every warning that Qt or QML
// prints meanwhile (a test fails on any), and grabs or saves the picture. The PNGs go to the
// folder in TAVELO_UI_ARTEFACTS, else "artefacts" under the working directory (the test's
// build folder).
class QmlSnapshot
{
public:
    // Prepares the engine before anything loads; none: the UI layer's own PrepareQmlEngine.
    // Tests of the application's QML pass the program's set-up (Weather::Qml::PrepareEngine).
    using EngineSetup = void (*)(QQmlEngine &engine);

    explicit QmlSnapshot(QSize windowSize = {320, 240}, EngineSetup setup = nullptr);
    ~QmlSnapshot();
    QmlSnapshot(const QmlSnapshot &) = delete;
    QmlSnapshot &operator=(const QmlSnapshot &) = delete;

    // `qml` is the component's text; `name` names it in messages. `initialProperties` are set
    // before the component completes, as its required properties need (a view's viewModel).
    // Returns false (with the errors among the warnings) when it cannot be built.
    bool Load(const QByteArray &qml, const QString &name = QStringLiteral("Snapshot.qml"),
              const QVariantMap &initialProperties = {});
    bool Load(const QUrl &url, const QVariantMap &initialProperties = {});

    QQuickItem *Root() const { return m_root; }
    QQuickWindow *Window() const { return m_window.get(); }
    QQmlEngine *Engine() const { return m_engine.get(); }
    // A named item below the root (objectName), or nullptr.
    QQuickItem *Find(const QString &objectName) const;

    // Lets pending layout, bindings and a frame happen, and what QML makes asynchronously.
    void Settle();
    QImage Grab();
    // Saves Grab() as <artefacts>/<fileName>; returns the path, or an empty text on failure.
    QString SavePng(const QString &fileName);
    static QString ArtefactDir();

    const QStringList &Warnings() const;

private:
    bool Finish(QQmlComponent &component, const QVariantMap &initialProperties);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
};

} // namespace Corvanel::Ui::Testing
