// SPDX-License-Identifier: MIT
// The shell offscreen: the program's first view over the real container, for both lifetimes.
#include "ShellFixture.h"
#include "SettleWindow.h"

#include "app/Controls/ViewTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Views/AboutWindowOpener.h"
#include "app/Views/MainWindowState.h"
#include "app/Views/ShellViews.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/Controls/AttachedProperties/TouchKeyboardBehavior.h"
#include "foundation/Commands/RelayCommand.h"
#include "platform/Logging/CapturingLoggerFactory.h"
#include "ui/Testing/QmlSnapshot.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Corvanel::Weather;
using Corvanel::Ui::Testing::QmlSnapshot;
using Views::ShellViews;

namespace {

// The offscreen screen is the reference size, so a maximised kiosk window is 1280x800. Set
// before the test application exists.
const bool ReferenceScreen = [] {
    // The work is done in the initialiser of a constant at namespace scope, ahead of the test
    // bodies, because Qt reads the platform name once, when the application object is made. The
    // returned value serves only to give the constant something to hold.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TAVELO_OFFSCREEN_SCREEN);
    return true;
}();

// A named item anywhere in the visual tree (views made by loaders are not QObject children).
QQuickItem *FindBelow(QQuickItem *item, const QString &name)
{
    // Searches depth first and stops at the first match, the item itself included, so a name used
    // twice yields the earlier one. Null means that the name is nowhere below.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindBelow(child, name))
            return found;
    }
    return nullptr;
}

// Starts at the window's content item, so it covers everything drawn in the window, overlays
// included.
QQuickItem *Find(QQuickWindow *window, const QString &name)
{
    return FindBelow(window->contentItem(), name);
}

void SavePng(QQuickWindow *window, const QString &name)
{
    // The folder may not exist on a fresh run, and saving an image does not create it.
    QDir().mkpath(QmlSnapshot::ArtefactDir());
    EXPECT_TRUE(window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath(name)));
}

QString TextOf(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = Find(window, name);
    // A missing item comes back as a telling text, so the comparison fails with the item's name in
    // the message and no null pointer is followed.
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

QPoint CentreOf(QQuickItem *item)
{
    // Scene coordinates are the window's own, which is what the QTest mouse functions expect.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Records every warning meanwhile (the harness's recorder) and prepares the engine once.
class ViewsTest : public ::testing::Test
{
protected:
    // The view table is static and outlives a test. Clearing it before and after keeps pages
    // registered by one test from turning up in the next.
    void SetUp() override { Corvanel::Weather::Controls::ViewTable::Clear(); }
    void TearDown() override { Corvanel::Weather::Controls::ViewTable::Clear(); }

    void ExpectNoWarnings() { EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString(); }

    // A member, so it exists before the test body starts and catches warnings from the first
    // window on. It owns a window of its own, which tests that count top-level windows must allow
    // for.
    QmlSnapshot recorder{{1, 1}, Corvanel::Weather::Qml::PrepareEngine};
};

// A page view that counts its instances, for the tab page host.
QUrl WritePage(QTemporaryDir &folder, const QString &name)
{
    // The page's name becomes both its file name and its object name, so tests can find the shown
    // view by it. The file is read only when the page is loaded, so the folder has to live as long
    // as the views.
    QFile file(folder.filePath(name + QStringLiteral(".qml")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nimport Tavelo.Controls\nAsyncUserControl { objectName: \"" + name.toUtf8()
               + "\"; anchors.fill: parent }\n");
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

// Desktop mode with a desktop lifetime must leave moving the window to the system's frame, so the
// kiosk's move area is present but disabled.
TEST_F(ViewsTest, DesktopWindowKeepsItsFrameAtTheReferenceSize)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    ASSERT_NE(window, nullptr);
    Settle(window);

    EXPECT_FALSE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->visibility(), QWindow::Windowed);
    EXPECT_EQ(window->size(), QSize(1280, 800));
    EXPECT_EQ(window->minimumSize(), QSize(1120, 700));
    EXPECT_EQ(window->title(), QStringLiteral("Tavelo Forecast - Single-View Weather Dashboard v1.3.0"));
    EXPECT_FALSE(window->icon().isNull());
    EXPECT_FALSE(Find(window, "moveArea")->property("enabled").toBool());
    // The router shows the tab menu.
    EXPECT_NE(Find(window, "tab_DASHBOARD"), nullptr);
    EXPECT_EQ(QGuiApplication::topLevelWindows().count(), 2); // the recorder's hidden window and this one
    SavePng(window, "shell-desktop.png");
    ExpectNoWarnings();
}

// The kiosk look comes from the desktop mode being off, not from another lifetime. With no frame
// to drag, the window is moved by pressing its background.
TEST_F(ViewsTest, KioskWindowIsFramelessMaximisedAndMovedOnlyByLeftPressesNothingTakes)
{
    ShellFixture shell(false);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);

    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->visibility(), QWindow::Maximized);
    EXPECT_EQ(window->size(), QSize(1280, 800)) << "the whole reference screen";
    QQuickItem *moveArea = Find(window, "moveArea");
    ASSERT_TRUE(moveArea->property("enabled").toBool());
    // Counts the presses that reach the move area. The move itself is not observed here, only the
    // press that would start it.
    QSignalSpy moves(moveArea, SIGNAL(pressed(QQuickMouseEvent *)));

    const QPoint background(window->width() / 2, window->height() / 2);
    QTest::mouseClick(window, Qt::RightButton, {}, background);
    QTest::mouseClick(window, Qt::MiddleButton, {}, background);
    EXPECT_EQ(moves.count(), 0);
    // A control above the move area must keep its press; the selected tab proves that the click
    // did arrive.
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(Find(window, "tab_LOCATIONS")));
    EXPECT_EQ(moves.count(), 0) << "the tab takes the press";
    EXPECT_EQ(shell.Tabs()->SelectedItem()->Text(), QStringLiteral("LOCATIONS"));
    // The same point that ignored the right and middle buttons now counts one press.
    QTest::mouseClick(window, Qt::LeftButton, {}, background);
    EXPECT_EQ(moves.count(), 1);

    // Goes back to the first tab, so the saved picture shows the dashboard.
    shell.Tabs()->SetSelectedItem(shell.Tabs()->Tabs()->At(0));
    Settle(window);
    SavePng(window, "shell-kiosk.png");
    ExpectNoWarnings();
}

// The fixture is in desktop mode, yet the window is frameless and full screen: on the framebuffer
// the lifetime decides.
TEST_F(ViewsTest, FramebufferShowsTheRootViewFramelessFullScreenWithoutADesktopWindow)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::LinuxFramebuffer, shell.Root());
    // This lifetime shows the root view in a QQuickView; for any other kind of window the cast
    // gives null and the test stops here.
    auto *view = qobject_cast<QQuickView *>(views.Window());
    ASSERT_NE(view, nullptr);
    Settle(view);

    EXPECT_TRUE(view->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(view->visibility(), QWindow::FullScreen);
    ASSERT_NE(view->rootObject(), nullptr);
    // The view has to hold the container's own root view model, not a second one.
    EXPECT_EQ(view->rootObject()->property("viewModel").value<QObject *>(), shell.Root().get());
    EXPECT_EQ(view->rootObject()->size(), QSizeF(view->size()));
    EXPECT_NE(Find(view, "Instance"), nullptr) << "the status bar";
    EXPECT_NE(Find(view, "tab_DASHBOARD"), nullptr);
    QQuickItem *keyboard = Find(view, "InputPanel");
    ASSERT_NE(keyboard, nullptr) << "Qt Virtual Keyboard's panel";
    EXPECT_EQ(keyboard->width(), view->width());
    // The panel is laid out from the start but parked at or below the bottom edge until it is
    // needed.
    EXPECT_GE(keyboard->y(), view->height()) << "hidden below the bottom edge";
    // A window without this property answers with an invalid variant, which reads as a null
    // pointer, so only a window that carries a state object fails.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        EXPECT_EQ(window->property("windowState").value<QObject *>(), nullptr) << "no main window";
    ExpectNoWarnings();
}

// Ties the keyboard handler's life to the shown views: it logs while they exist and stays silent
// once they are gone, even when another engine makes the same kind of box.
TEST_F(ViewsTest, TheTouchKeyboardLogsThroughTheContainersLoggersWhileTheViewsLive)
{
    using Controls::AttachedProperties::TouchKeyboardHandler;
    auto loggers = std::make_shared<Corvanel::Platform::CapturingLoggerFactory>();
    ShellFixture shell(true, loggers);
    // The object name ends up in the log message, which lets the count below pick out this box
    // alone.
    const QByteArray flaggedBox = "import QtQuick\nimport Tavelo.Controls\n"
                                  "TextInput { objectName: \"search\"; TouchKeyboardBehavior.enableTouchKeyboard: true }\n";
    const auto attachLines = [&] {
        // Adding a bool adds one for each record whose category and message both match.
        int count = 0;
        for (const auto &record : loggers->Records())
            count += record.Category == QLatin1String(TouchKeyboardHandler::LoggerCategory)
                     && record.Message == QStringLiteral("TouchKeyboardBehavior attached to TextBox: search");
        return count;
    };

    // The returned handle hides its type but owns the views, so letting go of it ends them. The
    // cast below gets the real type back to reach the engine.
    std::shared_ptr<void> shown = ShellViews::Show(App::Lifetime::LinuxFramebuffer, *shell.provider);
    {
        // The inner scope destroys the item and its component before the handle is reset, as
        // neither may outlive the engine that made it.
        QQmlComponent box(&static_cast<ShellViews *>(shown.get())->Engine());
        box.setData(flaggedBox, QUrl());
        std::unique_ptr<QObject> item(box.create());
        ASSERT_NE(item, nullptr) << box.errorString().toStdString();
    }
    EXPECT_EQ(attachLines(), 1);

    // From here the views and their engine are gone. The same box is made in a fresh engine and
    // must add no line, so the count stays at one.
    shown.reset();
    QQmlEngine engine;
    Qml::PrepareEngine(engine);
    QQmlComponent box(&engine);
    box.setData(flaggedBox, QUrl());
    std::unique_ptr<QObject> item(box.create());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(attachLines(), 1) << "the handler went with the views";
    ExpectNoWarnings();
}

// Reads the bar's texts from the fixed clock and the store, then follows the refresh button at
// rest, hovered, pressed, released and on another tab.
TEST_F(ViewsTest, StatusBarShowsTheRefreshTimeLocationAndIntervalAndHidesRefreshOffTheDashboard)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);
    // After the dashboard's view model, which puts its own refresh there.
    int refreshes = 0;
    shell.Status()->SetRefreshCommand(std::make_shared<Corvanel::Extensions::MVVM::V2::RelayCommand>([&] { ++refreshes; }));

    EXPECT_EQ(TextOf(window, "lastUpdatedDate"), QStringLiteral("03/15/2025"));
    // The fixture's 14:05 on a twelve-hour clock, which is the default format.
    EXPECT_EQ(TextOf(window, "lastUpdatedTime"), QStringLiteral("02:05 PM"));
    EXPECT_EQ(TextOf(window, "location"), QStringLiteral("Shepherdstown, WV, 25443, US [39.4301, -77.80416]"));
    // The text is read straight after the change without waiting for a frame, since a binding
    // updates at once.
    shell.Preferences()->SetSelectedRefreshInterval(90);
    EXPECT_EQ(TextOf(window, "refreshInterval"), QStringLiteral("90 Minute Refresh"));
    // Without a location the text is empty, and no warning about a null object may appear.
    shell.Preferences()->SetCurrentLocation(nullptr);
    EXPECT_EQ(TextOf(window, "location"), QString());

    QQuickItem *group = Find(window, "refreshGroup");
    QQuickItem *button = Find(window, "refreshButton");
    EXPECT_TRUE(group->isEnabled());
    EXPECT_EQ(group->opacity(), 1.0);
    // The plain button look: nothing behind the icon at rest, under the pointer or pressed.
    QObject *background = button->property("background").value<QObject *>();
    ASSERT_TRUE(background);
    // Reads the colour again at each call, so the same check serves every state of the button.
    // Alpha 0 means that nothing is drawn.
    const auto backgroundAlpha = [&] { return background->property("color").value<QColor>().alpha(); };
    EXPECT_EQ(backgroundAlpha(), 0);
    QTest::mouseMove(window, CentreOf(button));
    // Confirms that the pointer really is over the button; otherwise the alpha check below would
    // pass without testing the hovered look.
    EXPECT_TRUE(button->property("hovered").toBool());
    EXPECT_EQ(backgroundAlpha(), 0);
    QTest::mousePress(window, Qt::LeftButton, {}, CentreOf(button));
    EXPECT_TRUE(button->property("down").toBool());
    EXPECT_EQ(backgroundAlpha(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, CentreOf(button));
    // One press and release runs the command once; the press alone is not counted separately.
    EXPECT_EQ(refreshes, 1);

    shell.Tabs()->SetSelectedItem(shell.Tabs()->Tabs()->At(1));
    Settle(window);
    EXPECT_FALSE(group->isEnabled());
    EXPECT_EQ(group->opacity(), 0.0);
    // The group turns disabled and transparent but keeps its width, so the location beside it does
    // not shift when the tab changes.
    EXPECT_GT(group->width(), 0.0) << "keeps its place";
    // Clicks where the unseen button still lies; the unchanged count shows that transparency alone
    // is not what stops it.
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(button));
    EXPECT_EQ(refreshes, 1);
    ExpectNoWarnings();
}

// The band is the root's 0.04-star row; the location stands centred between the two groups,
// and one too long for the room between them ends in an ellipsis short of either group.
TEST_F(ViewsTest, StatusBandTakesItsRowAndCentresTheLocationBetweenItsGroups)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);
    QQuickItem *band = Find(window, "Instance");
    QQuickItem *left = Find(window, "updatedGroup");
    QQuickItem *right = Find(window, "refreshGroup");
    QQuickItem *location = Find(window, "location");
    ASSERT_TRUE(band && left && right && location);
    // The groups have different parents, so their edges can be compared only after mapping them
    // into the scene.
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };

    // The rows share the height as 0.04 to 1, so the band gets 0.04 of 1.04 parts: 800 * 0.04 /
    // 1.04 is about 30.77.
    EXPECT_NEAR(band->height(), 800 * 0.04 / 1.04, 1e-6);
    EXPECT_NEAR(sceneRect(Find(window, "pages")).top(), sceneRect(band).bottom(), 1e-6);
    EXPECT_DOUBLE_EQ(sceneRect(right).right(), 1280);
    // The middle of the free room, not of the window: the two groups need not be equally wide.
    // Half a pixel is allowed for rounding.
    EXPECT_NEAR(sceneRect(location).center().x(), (sceneRect(left).right() + sceneRect(right).left()) / 2, 0.5);
    EXPECT_NEAR(sceneRect(location).center().y(), sceneRect(band).center().y(), 0.5);

    // A made-up location with very long parts, to overflow the room between the groups.
    auto far = std::make_shared<Stores::LocationModel>();
    far->SetCity(QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch and the Villages Around It"));
    far->SetState(QStringLiteral("Isle of Anglesey, Wales, United Kingdom of Great Britain and Northern Ireland"));
    far->SetZip(QStringLiteral("LL61 5UJ"));
    far->SetCountry(QStringLiteral("GB"));
    far->SetLatitude(QStringLiteral("53.2239"));
    far->SetLongitude(QStringLiteral("-4.1990"));
    shell.Preferences()->SetCurrentLocation(far);
    Settle(window);
    // Guards the test itself: if the text fitted, the checks on the edges would pass without
    // showing that anything was cut.
    ASSERT_GT(location->implicitWidth(), sceneRect(right).left() - sceneRect(left).right()) << "the case: too long for the room";
    // At least 8 pixels stay free on each side, less half a pixel for rounding.
    EXPECT_GE(sceneRect(location).left(), sceneRect(left).right() + 8 - 0.5);
    EXPECT_LE(sceneRect(location).right(), sceneRect(right).left() - 8 + 0.5);
    // The text is drawn by child items of the location, so the ellipsis is looked for there; one
    // shortened line is enough.
    bool elided = false;
    for (QQuickItem *line : location->childItems())
        elided = elided || line->property("truncated").toBool();
    EXPECT_TRUE(elided);
    SavePng(window, "shell-long-location.png");
    ExpectNoWarnings();
}

// Clicks the same places with the veil up and after it is gone, so the unchanged state in between
// is down to the veil and not to a badly aimed click.
TEST_F(ViewsTest, LoadingVeilTakesEveryPressWhileLoadingAndIsGoneAfter)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);
    // After the dashboard's view model, which puts its own refresh there.
    int refreshes = 0;
    shell.Status()->SetRefreshCommand(std::make_shared<Corvanel::Extensions::MVVM::V2::RelayCommand>([&] { ++refreshes; }));
    QQuickItem *veil = Find(window, "loadingVeil");
    EXPECT_FALSE(veil->isVisible());

    shell.Status()->SetIsLoading(true);
    Settle(window);
    EXPECT_TRUE(veil->isVisible());
    // The veil must match the whole window, because any strip it left open would still take
    // presses.
    EXPECT_EQ(veil->size(), QSizeF(window->size()));
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(Find(window, "refreshButton")));
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(Find(window, "tab_LOCATIONS")));
    // Neither press got through: the command did not run and the first tab is still selected.
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(shell.Tabs()->SelectedItem()->Text(), QStringLiteral("DASHBOARD"));
    SavePng(window, "shell-loading.png");

    shell.Status()->SetIsLoading(false);
    Settle(window);
    EXPECT_FALSE(veil->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(Find(window, "tab_LOCATIONS")));
    EXPECT_EQ(shell.Tabs()->SelectedItem()->Text(), QStringLiteral("LOCATIONS"));
    ExpectNoWarnings();
}

// The first window shows the dashboard once: one page view, one activation, so an empty store
// starts one fetch at start-up, not one per view the presenters built and threw away.
TEST_F(ViewsTest, TheFirstWindowBuildsTheDashboardOnceAndActivatesItOnce)
{
    // Both lifetimes build their window in their own way, so each gets a fresh container and the
    // mode that goes with it.
    for (const auto lifetime : {App::Lifetime::Desktop, App::Lifetime::LinuxFramebuffer}) {
        ShellFixture shell(lifetime == App::Lifetime::Desktop);
        const auto dashboard =
            std::dynamic_pointer_cast<ViewModels::DashboardViewModel>(shell.Tabs()->Tabs()->At(0)->Content());
        ASSERT_TRUE(dashboard);
        int activations = 0;
        // Subscribed before the views exist, since the first activation happens while they are
        // being shown. A change to false adds zero, so only activations are counted.
        dashboard->Subscribe(QStringLiteral("IsActive"), [&](const QVariant &active) { activations += active.toBool(); },
                             QUuid::createUuid());
        ShellViews views(lifetime, shell.Root());
        // Made at once, so the first frame shows it.
        EXPECT_NE(Find(views.Window(), "PART_SelectedContentHost")->property("item").value<QQuickItem *>(), nullptr);
        // Lets any late page building finish; a second view made between frames would raise the
        // count to two.
        Settle(views.Window());
        EXPECT_EQ(activations, 1) << (lifetime == App::Lifetime::Desktop ? "desktop" : "framebuffer");
        EXPECT_TRUE(dashboard->IsActive());
        // Read again after settling, to check that the page which stayed is bound to the tab's own
        // view model.
        const auto *page = Find(views.Window(), "PART_SelectedContentHost")->property("item").value<QQuickItem *>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->property("dataContext").value<QObject *>(), dashboard.get());
    }
    ExpectNoWarnings();
}

// Replaces the program's pages with two small ones, which makes it possible to see which view is
// shown, when it is swapped and when it is destroyed.
TEST_F(ViewsTest, EachShowingOfATabBuildsANewPageViewAndActivatesItsViewModel)
{
    // Declared before the views, so the page files are still there until the views have gone.
    QTemporaryDir folder;
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    // Only these two pages have views here, whatever the program's list holds.
    Controls::ViewTable::Clear();
    // Pages are registered under the name of the view model they show.
    Controls::ViewTable::Register("DashboardViewModel", WritePage(folder, "DashboardPage"));
    Controls::ViewTable::Register("PrecipitationViewModel", WritePage(folder, "PrecipitationPage"));
    QQuickWindow *window = views.Window();
    auto tabs = shell.Tabs();
    const auto dashboard = std::dynamic_pointer_cast<ViewModels::DashboardViewModel>(tabs->Tabs()->At(0)->Content());
    const auto precipitation = std::dynamic_pointer_cast<ViewModels::PrecipitationViewModel>(tabs->Tabs()->At(1)->Content());
    ASSERT_TRUE(dashboard && precipitation);

    // The dashboard was selected before its view was known: show it again to build it.
    tabs->SetSelectedItem(tabs->Tabs()->At(3));
    tabs->SetSelectedItem(tabs->Tabs()->At(0));
    Settle(window);
    // The QPointer turns null by itself when the item is destroyed, which the end of the test uses
    // to prove that the view was not kept for reuse.
    QPointer<QQuickItem> first = Find(window, "DashboardPage");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(dashboard->IsActive());

    // No settling follows at once, so the next checks see the moment between the click and the
    // finished page.
    QTest::mouseClick(window, Qt::LeftButton, {}, CentreOf(Find(window, "tab_PRECIPITATION")));
    // The click shows its selection; the page shown stays until the new one is complete.
    EXPECT_EQ(tabs->SelectedItem(), tabs->Tabs()->At(1));
    EXPECT_TRUE(Find(window, "tab_PRECIPITATION")->property("selected").toBool());
    // The selection moves first and the page later: the old view stays up, and its view model
    // active, so the user sees no blank page meanwhile.
    EXPECT_EQ(Find(window, "PART_SelectedContentHost")->property("item").value<QQuickItem *>(), first.data());
    EXPECT_TRUE(dashboard->IsActive());
    Settle(window);
    // The swap hands activity over as a whole: the old view model goes inactive, the new one
    // active, and the old view leaves the tree.
    EXPECT_FALSE(dashboard->IsActive());
    EXPECT_TRUE(precipitation->IsActive());
    EXPECT_NE(Find(window, "PrecipitationPage"), nullptr);
    EXPECT_EQ(Find(window, "DashboardPage"), nullptr);

    tabs->SetSelectedItem(tabs->Tabs()->At(0));
    Settle(window);
    QQuickItem *second = Find(window, "DashboardPage");
    ASSERT_NE(second, nullptr);
    // Going back to the tab made another view; the first one is destroyed, not merely hidden.
    EXPECT_TRUE(first.isNull()) << "the first view was discarded";
    EXPECT_TRUE(dashboard->IsActive());
    EXPECT_FALSE(precipitation->IsActive());

    // A page without a view shows an empty page.
    tabs->SetSelectedItem(tabs->Tabs()->At(4));
    Settle(window);
    // The fifth tab has no registered view, so the host must drop the last page and hold none.
    EXPECT_EQ(Find(window, "PART_SelectedContentHost")->property("item").value<QObject *>(), nullptr);
    ExpectNoWarnings();
}

TEST_F(ViewsTest, TabStripStacksFromTheTopWithAboutAtTheBottomAndShowsTheSelection)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);
    QQuickItem *strip = Find(window, "tabStrip");
    // Tabs are named after their caption, so "ABOUT" is found as "tab_ABOUT".
    const auto tabAt = [&](const char *text) { return Find(window, QStringLiteral("tab_") + text); };

    QQuickItem *dashboard = tabAt("DASHBOARD");
    QQuickItem *precipitation = tabAt("PRECIPITATION");
    QQuickItem *about = tabAt("ABOUT");
    EXPECT_FALSE(tabAt("POLLEN")->isVisible()) << "no valid pollen key";
    EXPECT_EQ(dashboard->y(), 0.0);
    // The second tab starts ten pixels below the end of the first.
    EXPECT_EQ(precipitation->y(), dashboard->height() + 4 + 6);
    // The last tab is measured from the bottom: twelve pixels remain between it and the end of the
    // strip.
    EXPECT_EQ(about->y() + about->height() + 4 + 8, strip->height());
    EXPECT_EQ(dashboard->x(), -8.0);
    // Starting at -8 with 16 pixels more than the strip, a tab reaches 8 pixels past it on both
    // sides.
    EXPECT_EQ(dashboard->width(), strip->width() + 16);
    QQuickItem *icon = dashboard->findChild<QQuickItem *>("tabIcon");
    EXPECT_EQ(icon->size(), QSizeF(32, 32));

    // Each tab has a part of this name, so it is looked up below the given tab and not in the
    // whole window.
    const auto pipeOf = [](QQuickItem *tab) { return tab->findChild<QQuickItem *>("PART_SelectedPipe"); };
    EXPECT_TRUE(pipeOf(dashboard)->isVisible());
    EXPECT_FALSE(pipeOf(about)->isVisible());
    // The selected tab takes the selection colour, the others the tab colour.
    const QColor selectedColour = pipeOf(dashboard)->property("color").value<QColor>();
    EXPECT_EQ(dashboard->property("foreground").value<QColor>(), selectedColour);
    EXPECT_NE(about->property("foreground").value<QColor>(), selectedColour);

    // Pointing at an unselected tab fades its indicator in.
    QTest::mouseMove(window, CentreOf(about));
    EXPECT_TRUE(pipeOf(about)->isVisible());
    // Less than full opacity right after the move shows that the fade has begun and is still
    // running; the next line waits up to two seconds for its end.
    EXPECT_LT(pipeOf(about)->opacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pipeOf(about)->opacity() == 1.0; }, 2000));
    // Leaving the tab hides the indicator at once, with no fade to wait for.
    QTest::mouseMove(window, {window->width() / 2, window->height() / 2});
    EXPECT_FALSE(pipeOf(about)->isVisible());

    shell.Tabs()->SetSelectedItem(shell.Tabs()->Tabs()->At(5));
    Settle(window);
    EXPECT_FALSE(pipeOf(dashboard)->isVisible());
    EXPECT_TRUE(pipeOf(about)->isVisible());
    EXPECT_EQ(pipeOf(about)->opacity(), 1.0);
    // The colour is given up to two seconds to arrive and need not be there after the first
    // frames.
    EXPECT_TRUE(QTest::qWaitFor([&] { return about->property("foreground").value<QColor>() == selectedColour; }, 2000));
    ExpectNoWarnings();
}

// The captions read the desktop mode when the menu is built: a later change shows at the next start.
TEST_F(ViewsTest, CaptionToolTipsOnlyInDesktopModeAsTheMenuWasBuilt)
{
    for (const bool desktop : {false, true}) {
        ShellFixture shell(desktop);
        ShellViews views(App::Lifetime::Desktop, shell.Root());
        QQuickWindow *window = views.Window();
        Settle(window);
        QQuickItem *tab = Find(window, "tab_LOCATIONS");
        // A tool tip is not an item in the visual tree, so it is found as a QObject child of the
        // tab.
        QObject *tip = tab->findChild<QObject *>("tabToolTip");
        ASSERT_NE(tip, nullptr);
        // Flips the mode after the menu was built. The tip must still follow the old value, so the
        // desktop round expects one although the store now says kiosk.
        shell.Preferences()->SetIsDesktopMode(!desktop);
        QTest::mouseMove(window, CentreOf(tab));
        // The two rounds wait differently: on the desktop up to three seconds for the tip to
        // appear, in the kiosk a full second in which it must not.
        EXPECT_EQ(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, desktop ? 3000 : 1000), desktop)
            << (desktop ? "desktop" : "kiosk");
        QTest::mouseMove(window, {window->width() / 2, window->height() / 2});
    }
    ExpectNoWarnings();
}

// The image and the tint swap places with the transparency flag, while the window's own colour
// stays opaque in both styles.
TEST_F(ViewsTest, WindowStylesOnLinuxKeepAnOpaqueSurfaceAndShowTheTintWhileTheFlagIsSet)
{
    using Models::WindowStyleMode;
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    Settle(window);
    auto prefs = shell.Preferences();
    QQuickItem *image = Find(window, "backgroundImage");
    QQuickItem *tint = Find(window, "tint");
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(tint->isVisible());

    // Goes from one style straight to the other, without passing through the default.
    for (WindowStyleMode mode : {WindowStyleMode::Acrylic, WindowStyleMode::Mica}) {
        prefs->SetSelectedWindowStyle(mode);
        Settle(window);
        EXPECT_TRUE(prefs->IsTransparencyEnabled()) << "no level is granted, so the setter's value stays";
        EXPECT_TRUE(tint->isVisible());
        EXPECT_FALSE(image->isVisible());
        // The tint is drawn over an opaque black surface, so nothing behind the window can show
        // through.
        EXPECT_EQ(window->color(), QColor(Qt::black)) << "the surface stays opaque";
    }
    prefs->SetSelectedWindowStyle(WindowStyleMode::Default);
    Settle(window);
    EXPECT_FALSE(prefs->IsTransparencyEnabled());
    EXPECT_TRUE(image->isVisible());

    // The tint follows the style with this flag set as well.
    prefs->SetIsRaspberryPi(true);
    prefs->SetSelectedWindowStyle(WindowStyleMode::Acrylic);
    Settle(window);
    EXPECT_TRUE(tint->isVisible());
    ExpectNoWarnings();
}

TEST_F(ViewsTest, AboutWindowIsAFixedModalWindowCentredOnItsOwnerWithNameAndVersion)
{
    ShellFixture shell(true);
    ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *owner = views.Window();
    Settle(owner);
    Views::AboutWindowOpener opener;
    // Without an owner there is nothing to centre on, and the opener answers with null.
    EXPECT_EQ(opener.show(nullptr), nullptr);

    // Held weakly, because the window deletes itself once closed and a plain pointer would dangle
    // by the end of the test.
    QPointer<QWindow> about = opener.show(owner);
    ASSERT_NE(about, nullptr);
    auto *quick = qobject_cast<QQuickWindow *>(about.data());
    Settle(quick);
    EXPECT_EQ(about->title(), QStringLiteral("About Tavelo Forecast"));
    EXPECT_EQ(about->size(), QSize(320, 180));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    EXPECT_EQ(about->minimumSize(), QSize(320, 180));
    EXPECT_EQ(about->maximumSize(), QSize(320, 180));
    EXPECT_EQ(about->modality(), Qt::ApplicationModal);
    EXPECT_EQ(about->transientParent(), owner);
    // Compared with the opener's own calculation from the owner's outer frame, so this shows that
    // the position is applied, not that the formula is right.
    EXPECT_EQ(about->position(), Views::AboutWindowOpener::CentredOn(owner->frameGeometry(), {320, 180}));
    EXPECT_EQ(TextOf(quick, "aboutName"), QStringLiteral("Tavelo Forecast"));
    EXPECT_EQ(TextOf(quick, "aboutVersion"), QStringLiteral("Version 1.3.0"));
    SavePng(quick, "about.png");

    about->close();
    // Closing only queues the deletion, which would otherwise wait for an event loop to come
    // round; sending the deferred deletes here carries it out before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull()) << "closing it ends it";
    ExpectNoWarnings();
}
