// SPDX-License-Identifier: MIT
// The pollen page offscreen: the badge of the day's overall risk ("--" without data), the group
// cards or the no-data text, and the loading overlay over everything.
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/PollenViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Corvanel::Ui::Testing::QmlSnapshot;
using namespace Corvanel::Weather::ViewModels;
using Corvanel::Weather::Models::Implementation::Pollen::PollenItem;

// Builds one pollen record for a group. The species is the name in capitals, so "Oak" gets "OAK".
PollenItem Plant(const char *name, const char *category, const char *risk, double value)
{
    PollenItem item;
    item.SetDisplayName(QString::fromUtf8(name));
    item.SetCategory(QString::fromUtf8(category));
    item.SetRiskLevel(QString::fromUtf8(risk));
    item.SetSpecies(QString::fromUtf8(name).toUpper());
    item.SetValue(value);
    return item;
}

// Holds a real view model with its outside inputs replaced, so a test drives the page through the
// setters. Each test creates its own QmlSnapshot, loads the page into it with Load, changes the
// view model and calls Settle before checking, since the page follows changes only once the scene
// has processed them.
class PollenView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cacheDir.isValid());
        // No pollen key: the page's own updates stay away, the test sets what it shows.
        PollenViewModel::Dependencies deps;
        // Answers at once with no result, so even an update that did start would reach no service.
        deps.Fetch = [](const QString &, const QString &, const QString &, const QString &, int,
                        std::shared_ptr<Corvanel::Platform::ILogger>) {
            return Corvanel::Platform::Task<std::optional<PollenInformation>>::FromResult(std::nullopt);
        };
        deps.Dispatcher = dispatcher;
        deps.Workers = std::make_shared<Corvanel::Platform::WorkerPool>(2);
        // The cache lives in a temporary directory that goes away with the fixture, so one run
        // cannot feed data to the next.
        deps.CacheDirectory = cacheDir.path();
        viewModel = std::make_shared<PollenViewModel>(std::make_shared<Corvanel::Weather::Stores::PreferencesStore>(),
                                                      std::make_shared<Corvanel::Platform::CapturingLogger>(), deps);
    }
    // Runs after the test body, when its local scene is already destroyed, and before the cache
    // directory and the dispatcher go.
    void TearDown() override { viewModel->Dispose(); }

    // The page gets a plain pointer to the view model, which the fixture owns and keeps alive
    // longer than the scene. Returns false when loading fails; the reasons are then in the scene's
    // warnings.
    bool Load(QmlSnapshot &scene)
    {
        return scene.Load(QUrl(QStringLiteral("qrc:/Tavelo/Views/PollenView.qml")),
                          {{"dataContext", QVariant::fromValue<QObject *>(viewModel.get())}, {"width", 1280}, {"height", 760}});
    }

    // Replaces the whole daily entry and sets nothing but its overall risk. The word is passed on
    // as given, and its case matters for the badge colour.
    void ShowDay(const char *overallRisk)
    {
        PollenDailyEntry day;
        day.SetOverallRisk(QString::fromUtf8(overallRisk));
        viewModel->SetPollenDaily(day);
    }

    // The named item has to exist in the scene. isVisible is also false when a parent is hidden,
    // so this tells whether the item can be seen and not just its own flag.
    static bool Shown(QmlSnapshot &scene, const char *name) { return scene.Find(QString::fromLatin1(name))->isVisible(); }

    QTemporaryDir cacheDir;
    std::shared_ptr<Corvanel::Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<PollenViewModel> viewModel;
};

} // namespace

// One scene goes through the states in turn: no data, loading without data, then a day with data.
// This checks that the page changes over while it is open, not only that each state loads
// correctly.
TEST_F(PollenView, ShowsTheNoDataTextTheGroupsOrTheLoadingOverlay)
{
    QmlSnapshot scene({1280, 760}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene)) << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    QQuickItem *badge = scene.Find(QStringLiteral("overallRisk"));
    ASSERT_TRUE(badge);

    // Before the first data: "--" on the control's own background, the no-data text.
    EXPECT_EQ(badge->property("text").toString(), "--");
    // An alpha of 0 leaves the control's own background showing through the badge.
    EXPECT_EQ(badge->property("background").value<QColor>().alpha(), 0);
    EXPECT_TRUE(Shown(scene, "noData"));
    EXPECT_FALSE(Shown(scene, "groups"));
    EXPECT_FALSE(Shown(scene, "loadingOverlay"));

    // Loading without data: the text and the overlay together, the overlay on top.
    viewModel->SetIsLoading(true);
    scene.Settle();
    EXPECT_TRUE(Shown(scene, "noData"));
    EXPECT_TRUE(Shown(scene, "loadingOverlay"));
    // Siblings with equal z are drawn in declaration order, so the overlay needs no higher z, just
    // one that is not lower: with both at 0 the check reads 1 > 0 and passes, with the panel at 1
    // it reads 1 > 1 and fails.
    EXPECT_GT(scene.Find(QStringLiteral("loadingOverlay"))->z() + 1,
              scene.Find(QStringLiteral("panel"))->z()); // declared later: drawn above
    EXPECT_DOUBLE_EQ(scene.Find(QStringLiteral("loadingOverlay"))->width(), 1280);

    // A day: the groups replace the text; an empty group shows nothing.
    ShowDay("moderate");
    // The groups, the data flag and the loading flag are all set before the scene settles, so the
    // checks see the final state and not one in between.
    viewModel->SetTreeGroup(std::make_shared<PollenTypeGroupViewModel>(
        QStringLiteral("TREE"), QList<PollenItem>{Plant("Oak", "tree", "moderate", 3), Plant("Birch", "tree", "low", 1)}));
    viewModel->SetGrassGroup(std::make_shared<PollenTypeGroupViewModel>(QStringLiteral("GRASS"), QList<PollenItem>{}));
    viewModel->SetWeedGroup(std::make_shared<PollenTypeGroupViewModel>(
        QStringLiteral("WEED"), QList<PollenItem>{Plant("Ragweed", "weed", "high", 4)}));
    viewModel->SetIsDataAvailable(true);
    viewModel->SetIsLoading(false);
    scene.Settle();
    // The entry holds "moderate"; the page shows it in capitals.
    EXPECT_EQ(badge->property("text").toString(), "MODERATE");
    // Colours are compared as 0xAARRGGBB, so the leading FF also requires an opaque badge.
    EXPECT_EQ(badge->property("background").value<QColor>().rgba(), 0xFFFF7E00u);
    EXPECT_FALSE(Shown(scene, "noData"));
    EXPECT_TRUE(Shown(scene, "groups"));
    EXPECT_FALSE(Shown(scene, "loadingOverlay"));
    QQuickItem *tree = scene.Find(QStringLiteral("treeGroup"));
    QQuickItem *grass = scene.Find(QStringLiteral("grassGroup"));
    QQuickItem *weed = scene.Find(QStringLiteral("weedGroup"));
    ASSERT_TRUE(tree && grass && weed);
    EXPECT_GT(tree->height(), 120);
    EXPECT_DOUBLE_EQ(grass->height(), 0);
    // Positions are compared in scene coordinates, since each group measures y from its own
    // parent. The weeds must start below the bottom edge of the trees, with the collapsed grass
    // group between them.
    EXPECT_GT(weed->mapToScene({}).y(), tree->mapToScene({}).y() + tree->height()); // tree, grass, weed
    scene.SavePng("pollen-view.png");

    // The badge's colour for each risk word; any other word takes the very-low colour.
    const struct {
        const char *Risk;
        QRgb Colour;
    } risks[] = {{"low", 0xFF049D3C}, {"high", 0xFFFE0000}, {"very high", 0xFF7E0123}, {"Moderate", 0xFF049D3C}};
    for (const auto &risk : risks) {
        ShowDay(risk.Risk);
        scene.Settle();
        EXPECT_EQ(badge->property("background").value<QColor>().rgba(), risk.Colour) << risk.Risk;
    }
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

namespace {

// Sends one wheel event straight to the window and returns after it is handled. Only the angle
// delta is set; 120 is one notch of a common wheel, and a negative y scrolls towards the end of
// the content.
void Wheel(QmlSnapshot &scene, QPoint at, QPoint delta)
{
    QWheelEvent wheel(at, scene.Window()->mapToGlobal(at), {}, delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scene.Window(), &wheel);
}

// Moves in five steps so that the page sees a drag and not a single jump: for -100 the pointer
// passes -20, -40, -60 and -80. The last step ends where the button is released.
void Drag(QmlSnapshot &scene, QPoint from, QPoint by)
{
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(scene.Window(), from + by * step / 5);
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, from + by);
}

} // namespace

// Each gesture runs twice, first under the overlay and then without it. The second run proves that
// the gesture does scroll, so the first one cannot pass merely because the gesture has no effect.
TEST_F(PollenView, ManyPlantsScrollWithTheWheelAndADrag)
{
    QList<PollenItem> trees;
    for (int i = 0; i < 40; ++i)
        trees.push_back(Plant("Tree", "tree", "low", i));
    viewModel->SetTreeGroup(std::make_shared<PollenTypeGroupViewModel>(QStringLiteral("TREE"), trees));
    viewModel->SetIsDataAvailable(true);
    QmlSnapshot scene({1280, 760}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene)) << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    QQuickItem *groups = scene.Find(QStringLiteral("groups"));
    ASSERT_TRUE(groups);
    // Without content taller than the view, nothing could scroll and the later checks would say
    // nothing. Forty cards at six a row make seven rows.
    ASSERT_GT(groups->property("contentHeight").toDouble(), groups->height()); // 40 cards, 6 a row
    // Scrolling moves the content and not the view, so this point stays valid for all the
    // gestures.
    const QPoint centre = groups->mapToScene({groups->width() / 2, groups->height() / 2}).toPoint();

    // While the page loads, its overlay takes every gesture; afterwards each one scrolls.
    const struct {
        const char *Gesture;
        std::function<void()> Run;
    } gestures[] = {
        {"a wheel turn", [&] { Wheel(scene, centre, {0, -120}); }},
        {"a sideways wheel turn (a page)", [&] { Wheel(scene, centre, {-120, 0}); }},
        {"a drag", [&] { Drag(scene, centre, {0, -100}); }},
    };
    // A release or a wheel turn may leave the list gliding, so the offset is read once the
    // movement has ended. Gives false if it still moves after three seconds.
    const auto still = [&] { return QTest::qWaitFor([&] { return !groups->property("moving").toBool(); }, 3000); };
    for (const auto &gesture : gestures) {
        // Back to the top before each gesture, so an earlier one cannot have used up the distance
        // left to scroll.
        groups->setProperty("contentY", 0);
        viewModel->SetIsLoading(true);
        scene.Settle();
        const double before = groups->property("contentY").toDouble();
        gesture.Run();
        scene.Settle();
        EXPECT_TRUE(still());
        EXPECT_EQ(groups->property("contentY").toDouble(), before) << gesture.Gesture << " under the overlay";

        viewModel->SetIsLoading(false);
        scene.Settle();
        gesture.Run();
        scene.Settle();
        EXPECT_TRUE(still());
        EXPECT_GT(groups->property("contentY").toDouble(), before) << gesture.Gesture;
    }
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
