// SPDX-License-Identifier: MIT
// The main window on a screen larger than its reference size. Offscreen (which grants the
// maximised hint itself) on two screens; under `xvfb-run` with QT_QPA_PLATFORM=xcb on a bare X
// server, where no window manager grants anything.
#include "ShellFixture.h"

#include "app/Controls/ViewTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/MainWindowViewModel.h"
#include "app/Views/ShellViews.h"
#include "ui/Testing/QmlSnapshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Corvanel::Weather;
using Corvanel::Ui::Testing::QmlSnapshot;
using Views::ShellViews;

namespace {

bool OnX11() { return qEnvironmentVariable("QT_QPA_PLATFORM") == u"xcb"; }

// Set before the test application exists.
const bool Screens = [] {
    if (!OnX11())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TAVELO_OFFSCREEN_SCREENS);
    else if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt warns without one; the folder lives for the run.
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    return true;
}();

QQuickItem *FindBelow(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindBelow(child, name))
            return found;
    }
    return nullptr;
}

// The window's geometry once the platform has applied what was asked.
bool GeometryBecomes(QWindow *window, const QRect &expected)
{
    return QTest::qWaitFor([&] { return window->geometry() == expected; }, 3000);
}

class KioskWindow : public ::testing::Test
{
protected:
    void SetUp() override { Controls::ViewTable::Clear(); }
    void TearDown() override { Controls::ViewTable::Clear(); }

    void ExpectNoWarnings() { EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString(); }

    QmlSnapshot recorder{{1, 1}, Qml::PrepareEngine};
};

} // namespace

TEST_F(KioskWindow, CoversItsWholeScreenAndTheRootViewFillsIt)
{
    ShellFixture shell(false);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    QScreen *screen = window->screen();
    ASSERT_GT(screen->geometry().width(), 1280) << "a screen larger than the reference size";

    EXPECT_TRUE(GeometryBecomes(window, screen->geometry()))
        << window->geometry().width() << "x" << window->geometry().height() << " on "
        << screen->geometry().width() << "x" << screen->geometry().height();
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    QTest::qWait(100);
    QQuickItem *pages = FindBelow(window->contentItem(), QStringLiteral("pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->mapToScene(QPointF(pages->width(), pages->height())), QPointF(window->width(), window->height()));

    // What the window's own view model carries: the container's preferences.
    auto *viewModel = window->property("viewModel").value<ViewModels::MainWindowViewModel *>();
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->PreferencesStore(), shell.Preferences());

    QDir().mkpath(QmlSnapshot::ArtefactDir());
    const QDir artefacts(QmlSnapshot::ArtefactDir());
    // On X the screen's own picture shows what a user sees, the window's frame or not.
    if (OnX11())
        EXPECT_TRUE(screen->grabWindow(0).save(artefacts.filePath("kiosk-bare-x.png")));
    else
        EXPECT_TRUE(window->grabWindow().save(artefacts.filePath("kiosk-large-screen.png")));
    ExpectNoWarnings();
}

TEST_F(KioskWindow, DesktopWindowKeepsItsReferenceSizeOnALargerScreen)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), QSize(1280, 800));
    EXPECT_FALSE(window->flags().testFlag(Qt::FramelessWindowHint));
    ExpectNoWarnings();
}

TEST_F(KioskWindow, FollowsItsScreenToAnother)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "one screen";
    ShellFixture shell(false);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    QScreen *other = screens.at(1) == window->screen() ? screens.at(0) : screens.at(1);
    ASSERT_TRUE(GeometryBecomes(window, window->screen()->geometry()));

    window->setScreen(other);
    EXPECT_TRUE(GeometryBecomes(window, other->geometry()))
        << window->geometry().x() << "," << window->geometry().y() << " " << window->geometry().width() << "x"
        << window->geometry().height();
    ExpectNoWarnings();
}
