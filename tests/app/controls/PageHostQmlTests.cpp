// SPDX-License-Identifier: MIT
// The page host offscreen: which view it shows for its content, when a new one is made and when
// the view models are activated.
#include "app/Controls/PageHost.h"
#include "app/Controls/ViewTable.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QFile>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>

// The QML sources written in these tests import Tavelo.Controls. Naming the module's static plugin
// here makes the linker keep it, so the engine can find the module's types.
Q_IMPORT_QML_PLUGIN(Tavelo_ControlsPlugin)

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Controls::PageHost;
using Corvanel::Weather::Controls::ViewTable;

namespace {

// Counts its activations and deactivations.
class Page : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
public:
    // Counts calls, not changes: setting the same value twice adds two. A count of 1 in a test
    // therefore also proves that the host made no redundant call.
    void SetIsActive(bool value) override
    {
        (value ? activations : deactivations) += 1;
        // Without the base call IsActive() would not follow, and the first test reads it once the
        // views have been swapped.
        ActivatableViewModelBase::SetIsActive(value);
        // The hook runs inside the activation, so a test can look at the host at that very moment
        // rather than after the swap.
        if (value && onActivated)
            onActivated();
    }
    int activations = 0;
    int deactivations = 0;
    std::function<void()> onActivated;
};

// Adds nothing but its own Q_OBJECT, which gives it a class name of its own; SetUp registers
// another view under that name.
class OtherPage final : public Page
{
    Q_OBJECT
};

class PageHostTest : public ::testing::Test
{
protected:
    // The table is static and outlives a fixture, so it is cleared before and after each test.
    // Otherwise entries would remain that point into a temporary folder already removed.
    void SetUp() override
    {
        ViewTable::Clear();
        ViewTable::Register("Page", Write("PageView"));
        // Enough items that making it takes several slices; anchored to its parent.
        ViewTable::Register("OtherPage", Write("OtherView", "anchors.fill: parent; Repeater { model: 5000; Item {} }"));
    }
    void TearDown() override { ViewTable::Clear(); }

    // Writes a view whose objectName equals its file name, which is how ShownName later tells the
    // views apart. `children` is pasted as QML into the root object.
    QUrl Write(const QString &name, const QByteArray &children = {})
    {
        QFile file(folder.filePath(name + ".qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nimport Tavelo.Controls\nAsyncUserControl { objectName: \"" + name.toUtf8() + "\"\n"
                   + children + "\n}\n");
        // The file is flushed and closed by its destructor on return, before a view is loaded from
        // this URL.
        return QUrl::fromLocalFile(file.fileName());
    }

    // The host showing `page` since before the window's first frame.
    PageHost *Show(Page &page)
    {
        // The content goes in together with the load instead of being set afterwards, so the tests
        // can read the first view without waiting for it.
        const bool loaded = scene.Load(QByteArray("import QtQuick\nimport Tavelo.Controls\nPageHost { width: 120; height: 90 }"),
                                       QStringLiteral("host.qml"), {{"content", QVariant::fromValue<QObject *>(&page)}});
        EXPECT_TRUE(loaded) << scene.Warnings().join('\n').toStdString();
        // Null when the load failed or the root is no PageHost, hence the ASSERT_TRUE(host) after
        // each call.
        return qobject_cast<PageHost *>(scene.Root());
    }

    // An empty host gives an empty name, so a wrong state fails the comparison instead of
    // dereferencing null.
    static QString ShownName(const PageHost *host) { return host->item() ? host->item()->objectName() : QString(); }

    // Runs the event loop until nothing is being made, or returns false after five seconds. It
    // returns true at once if no making is pending, so tests check building() first where that
    // matters.
    bool Built(PageHost *host) { return QTest::qWaitFor([host] { return !host->building(); }, 5000); }

    void ExpectNoWarnings() { EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString(); }

    // Declared before the scene and so destroyed after it: the view files exist for as long as the
    // scene may load them.
    QTemporaryDir folder;
    QmlSnapshot scene{QSize(200, 150)};
};

} // namespace

TEST_F(PageHostTest, ANewContentIsShownOnceItsViewIsCompleteAndTheOldViewGoesThen)
{
    Page page;
    OtherPage other;
    PageHost *host = Show(page);
    ASSERT_TRUE(host);
    // A QPointer turns null when its item is destroyed, which is how the end of the old view is
    // noticed below.
    QPointer<QQuickItem> first = host->item();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "PageView");
    EXPECT_EQ(first->property("dataContext").value<QObject *>(), &page);
    EXPECT_EQ(first->size(), QSizeF(120, 90));
    EXPECT_EQ(page.activations, 1);

    host->setProperty("content", QVariant::fromValue<QObject *>(&other));
    // Made after the frame that shows the change: meanwhile the page shown stays, and stays active.
    EXPECT_TRUE(host->building());
    EXPECT_EQ(host->item(), first);
    // Complete, it spends a frame in the window (activated) beside the part the window shows.
    bool asideWhileActivated = false;
    // Sampled during the activation, because by the time Built returns the new view has already
    // moved to its place. A left edge at or beyond the window's width means it is out of sight on
    // the right.
    other.onActivated = [&] {
        const QQuickItem *entering = host->findChild<QQuickItem *>("OtherView");
        asideWhileActivated = host->building() && host->item() == first && entering
                              && entering->mapToScene(QPointF(0, 0)).x() >= scene.Root()->window()->width();
    };
    ASSERT_TRUE(Built(host));
    EXPECT_EQ(ShownName(host), "OtherView");
    EXPECT_EQ(host->item()->property("dataContext").value<QObject *>(), &other);
    EXPECT_EQ(host->item()->position(), QPointF(0, 0));
    EXPECT_EQ(host->item()->size(), QSizeF(120, 90));
    // The old view has already left the children here, although its destruction is awaited
    // separately below.
    EXPECT_EQ(host->childItems(), QList<QQuickItem *>{host->item()});
    EXPECT_TRUE(asideWhileActivated);
    EXPECT_EQ(other.activations, 1);
    EXPECT_EQ(page.deactivations, 1);
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(page.IsActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "the old view is destroyed after the next frame";

    // Every showing makes a new view, also for a content shown before.
    host->setProperty("content", QVariant::fromValue<QObject *>(&page));
    ASSERT_TRUE(Built(host));
    EXPECT_EQ(ShownName(host), "PageView");
    EXPECT_EQ(page.activations, 2);
    EXPECT_EQ(other.deactivations, 1);
    ExpectNoWarnings();
}

// Takes back a change at two moments: before the event loop has run at all, and while the 5000
// items of OtherView are being made in slices.
TEST_F(PageHostTest, AChangeWhileAViewIsMadeDropsItAndTheContentShownKeepsItsView)
{
    Page page;
    OtherPage other;
    PageHost *host = Show(page);
    ASSERT_TRUE(host);
    QQuickItem *first = host->item();

    for (const bool begun : {false, true}) {
        SCOPED_TRACE(begun ? "while it is made" : "before it is begun");
        host->setProperty("content", QVariant::fromValue<QObject *>(&other));
        if (begun) {
            const QQmlIncubationController *incubation = scene.Root()->window()->incubationController();
            // A count above zero means that asynchronous creation has started and not finished, so
            // the next change lands in the middle of it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return incubation->incubatingObjectCount() > 0; }, 5000));
        }
        host->setProperty("content", QVariant::fromValue<QObject *>(&page));
        EXPECT_FALSE(host->building());
        EXPECT_EQ(host->item(), first);
        // Gives a view that was wrongly kept the chance to turn up late; the checks after it
        // repeat the ones made at once.
        scene.Settle();
        EXPECT_EQ(host->item(), first);
        EXPECT_EQ(host->childItems(), QList<QQuickItem *>{first});
        // The counters are not reset between the two passes, so 1 and 0 hold for both together.
        EXPECT_EQ(page.activations, 1);
        EXPECT_EQ(page.deactivations, 0);
        EXPECT_EQ(other.activations, 0);
    }
    ExpectNoWarnings();
}

// A host taken out of its window while it makes a view shows the view once made, activating
// nothing until it is in a window again.
TEST_F(PageHostTest, AViewMadeWhileTheHostLeftItsWindowTakesItsPlaceAtOnce)
{
    Page page;
    OtherPage other;
    PageHost *host = Show(page);
    ASSERT_TRUE(host);
    QQuickItem *parent = host->parentItem();
    host->setProperty("content", QVariant::fromValue<QObject *>(&other));
    const QQmlIncubationController *incubation = scene.Root()->window()->incubationController();
    ASSERT_TRUE(QTest::qWaitFor([&] { return incubation->incubatingObjectCount() > 0; }, 5000));
    host->setParentItem(nullptr);
    // Leaving the window deactivates the page shown within the call, while the other view is still
    // being made.
    EXPECT_EQ(page.deactivations, 1);
    ASSERT_TRUE(Built(host));
    EXPECT_EQ(ShownName(host), "OtherView");
    EXPECT_EQ(other.activations, 0);
    host->setParentItem(parent);
    // Checked without running the event loop: returning to the window must activate the view
    // within setParentItem.
    EXPECT_EQ(other.activations, 1);
    ExpectNoWarnings();
}

TEST_F(PageHostTest, NoContentOrAClassWithoutAViewEmptiesTheHostAtOnce)
{
    Page page;
    // A plain QObject, for whose class SetUp registers no view.
    QObject unknown;
    PageHost *host = Show(page);
    ASSERT_TRUE(host);
    for (QObject *content : {static_cast<QObject *>(nullptr), static_cast<QObject *>(&unknown)}) {
        QPointer<QQuickItem> shown = host->item();
        ASSERT_TRUE(shown);
        // The count grows over both passes, so each one compares with its own starting value.
        const int deactivations = page.deactivations;
        host->setProperty("content", QVariant::fromValue(content));
        EXPECT_FALSE(host->building());
        EXPECT_EQ(host->item(), nullptr);
        EXPECT_TRUE(host->childItems().isEmpty());
        EXPECT_EQ(page.deactivations, deactivations + 1);
        scene.Settle();
        // item() is null at once, but the view object itself is gone only after the scene has
        // settled.
        EXPECT_TRUE(shown.isNull());
        // Shown again: a view made after the frame.
        host->setProperty("content", QVariant::fromValue<QObject *>(&page));
        EXPECT_TRUE(host->building());
        ASSERT_TRUE(Built(host));
        EXPECT_EQ(ShownName(host), "PageView");
    }
    ExpectNoWarnings();
}

#include "PageHostQmlTests.moc"
