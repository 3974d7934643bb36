// SPDX-License-Identifier: MIT
#include "ui/Testing/QmlSnapshot.h"

#include "ui/Qml/ThemeContext.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Builds QML components in a real window, lets frames pass until the scene has settled and grabs
// the picture, while a message handler collects warnings. Both Load overloads end in Finish, which
// attaches the root to the window and settles; Grab settles again before it captures. The handler
// and its list belong to the whole process, so one snapshot must be destroyed before the next is
// made, and a new one starts with an empty list.
Q_IMPORT_QML_PLUGIN(Tavelo_UiPlugin)

namespace Corvanel::Ui::Testing {

namespace {

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void Record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Everything above debug and info is kept, critical messages included. The handler can be
    // called from any thread, hence the lock; it ends with this block, so the previous handler
    // runs without it.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&g_mutex);
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    // The platform plugin is chosen while the application is constructed, so the variable has to
    // be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // QGuiApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "tavelo-ui-tests";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives for the whole test run
}

QmlSnapshot::QmlSnapshot(QSize windowSize, EngineSetup setup)
{
    EnsureGuiApplication();
    {
        QMutexLocker lock(&g_mutex);
        g_warnings.clear();
    }
    g_previous = qInstallMessageHandler(Record);
    m_engine = std::make_unique<QQmlEngine>();
    if (setup)
        setup(*m_engine);
    else
        PrepareQmlEngine(*m_engine);
    // The engine prints its warnings through qWarning, so the handler sees them all.
    m_window = std::make_unique<QQuickWindow>();
    // As the program's windows do: what QML makes asynchronously is made between frames.
    m_engine->setIncubationController(m_window->incubationController());
    m_window->resize(windowSize);
    m_window->setColor(QColor(0x10, 0x1c, 0x3c));
}

QmlSnapshot::~QmlSnapshot()
{
    // The root goes first, while its window and engine still exist; it is null when nothing was
    // loaded. The message handler is restored last, so warnings printed during the teardown still
    // reach Record.
    delete m_root;
    m_window.reset();
    m_engine.reset();
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

bool QmlSnapshot::Load(const QByteArray &qml, const QString &name, const QVariantMap &initialProperties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/") + name));
    return Finish(component, initialProperties);
}

bool QmlSnapshot::Load(const QUrl &url, const QVariantMap &initialProperties)
{
    QQmlComponent component(m_engine.get(), url);
    return Finish(component, initialProperties);
}

bool QmlSnapshot::Finish(QQmlComponent &component, const QVariantMap &initialProperties)
{
    // Qt 6.4 crashes when a component that failed to build is asked for its required
    // properties, so a broken one is not created at all.
    QObject *object = component.isReady() ? component.createWithInitialProperties(initialProperties) : nullptr;
    m_root = qobject_cast<QQuickItem *>(object);
    // A component that failed to build and a root that is no item both end here with m_root null.
    // The errors are appended directly, not through Record, so the lock is taken here.
    if (!m_root) {
        QMutexLocker lock(&g_mutex);
        for (const QQmlError &e : component.errors())
            g_warnings.append(e.toString());
        if (object)
            g_warnings.append(QStringLiteral("The component's root is not an item."));
        delete object;
        return false;
    }
    // This sets the visual parent only, not the owner: the destructor still has to delete the
    // root.
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    Settle();
    return true;
}

QQuickItem *QmlSnapshot::Find(const QString &objectName) const
{
    return m_root ? m_root->findChild<QQuickItem *>(objectName) : nullptr;
}

void QmlSnapshot::Settle()
{
    // Polish, bindings and one rendered frame, and what QML makes asynchronously between
    // frames; the wait is bounded so a broken scene cannot hang the test.
    const QQmlIncubationController *incubation = m_engine->incubationController();
    // Three rounds run in any case; more follow only while objects are incubating, up to 200 in
    // total. A round lasts until a frame is swapped or one second has passed, so a window that
    // never renders costs about three seconds when nothing incubates.
    for (int round = 0; round < 3 || (incubation && incubation->incubatingObjectCount() > 0 && round < 200); ++round) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        // Requests a frame, since an unchanged scene would not render and the round would wait for
        // the timeout.
        m_window->update();
        timeout.start(1000);
        loop.exec();
        QCoreApplication::processEvents();
    }
}

QImage QmlSnapshot::Grab()
{
    Settle();
    return m_window->grabWindow();
}

QString QmlSnapshot::ArtefactDir()
{
    const QString configured = qEnvironmentVariable("TAVELO_UI_ARTEFACTS");
    return configured.isEmpty() ? QDir::current().filePath(QStringLiteral("artefacts")) : configured;
}

QString QmlSnapshot::SavePng(const QString &fileName)
{
    const QString dir = ArtefactDir();
    if (!QDir().mkpath(dir))
        return {};
    const QString path = QDir(dir).filePath(fileName);
    // Grab settles the scene first. An image that cannot be written gives the same empty text as a
    // folder that cannot be made.
    return Grab().save(path, "PNG") ? path : QString();
}

const QStringList &QmlSnapshot::Warnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

} // namespace Corvanel::Ui::Testing
