// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "app/Views/WhatsNewContent.h"
#include "app/Views/WhatsNewDocument.h"
#include "platform/Endpoints/ServiceEndpoints.h"
#include "tests/app/views/VisualTree.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Views::WhatsNewContent;
using Corvanel::Weather::Views::WhatsNewDocument;

// Loads WhatsNewView into a 1280 by 800 scene and checks its contents buttons, its texts and table
// geometry, and the service endpoints it prints. SetUp keeps the scroller, and the helpers read
// its offset, range and heading positions live, so a test sets a position, settles the scene,
// presses a button and only then measures. The texts are checked by walking the visual tree and
// comparing each item's text property. The last test needs no scene: it hands bringIntoView a null
// target and an item in no window.
class WhatsNewViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here also keeps gtest from running the test body, so the tests can use
        // the scene and scroller without checking them again.
        ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/WhatsNewView.qml"), {{"dataContext", QVariant()}}))
            << scene.Warnings().join('\n').toStdString();
        // The size comes before settling, so the offsets and heights the tests read belong to the
        // final layout.
        scene.Root()->setSize({1280, 800});
        scene.Settle();
        scroller = Find("ContentScroller");
        ASSERT_TRUE(scroller);
    }

    QQuickItem *Find(const QString &name) const { return FindItem(scene.Root(), name); }
    double OffsetY() const { return scroller->property("contentY").toDouble(); }
    // The largest contentY, where the end of the content meets the bottom of the viewport: 3000
    // pixels of content in an 800 pixel viewport give 2200.
    double MaxY() const { return scroller->property("contentHeight").toDouble() - scroller->height(); }
    // Mapped to the scroller itself and not to its moving content, so the result shrinks as the
    // view scrolls down and 0 is the viewport's top edge. The anchor must name an existing item.
    double HeadingTop(const QString &anchor) const { return Find(anchor)->mapToItem(scroller, {0, 0}).y(); }

    void Press(const QString &anchor)
    {
        QQuickItem *button = Find("toc_" + anchor);
        ASSERT_TRUE(button) << anchor.toStdString();
        // A real click works only while the button is on screen, which is tested at offset 0 with
        // its centre inside the window. Otherwise the clicked signal is raised directly, which
        // runs the same handler without needing the button in view.
        const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
        if (scene.Window()->contentItem()->contains(centre) && OffsetY() == 0)
            QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
        else
            QMetaObject::invokeMethod(button, "clicked");
        scene.Settle();
    }

    QmlSnapshot scene{{1280, 800}, Corvanel::Weather::Qml::PrepareEngine};
    // Points into the loaded scene, which keeps ownership.
    QQuickItem *scroller = nullptr;
};

TEST_F(WhatsNewViewTest, EachContentsButtonLeavesItsHeadingTwelvePixelsBelowTheTop)
{
    ASSERT_GT(MaxY(), 2000) << "the document is long";
    scene.SavePng("whats-new-top.png");
    int stoppedAtTheEnd = 0;
    for (const auto &entry : WhatsNewDocument::Contents()) {
        // Each jump starts from the top, so one entry's result cannot hide an error in the next.
        scroller->setProperty("contentY", 0);
        scene.Settle();
        Press(entry.Anchor);
        EXPECT_EQ(scroller->property("contentX").toDouble(), 0) << entry.Anchor.toStdString();
        // The branch follows from where the view stopped. With a range of 2200, an offset of
        // 2199.8 counts as the end, and there the heading stays lower than twelve pixels.
        if (OffsetY() < MaxY() - 0.5) {
            EXPECT_NEAR(HeadingTop(entry.Anchor), 12, 0.5) << entry.Anchor.toStdString();
        } else {
            // In the last viewport the heading cannot reach the top: the view stops at the end.
            ++stoppedAtTheEnd;
            EXPECT_NEAR(OffsetY(), MaxY(), 0.5);
            EXPECT_GT(HeadingTop(entry.Anchor), 12) << entry.Anchor.toStdString();
        }
    }
    // Shows that the branch for the end of the document really ran.
    EXPECT_GE(stoppedAtTheEnd, 1);

    // From a scrolled position the jump lands where it lands from the top; pressed again, it stays.
    scroller->setProperty("contentY", 0);
    Press("SecConfiguration");
    const double fromTop = OffsetY();
    scene.SavePng("whats-new-configuration.png");
    // Starts at a fixed offset, 300 pixels past the target and exactly on it. A jump that took the
    // heading's viewport position for a content position would miss by the starting offset, 700 in
    // the first case.
    for (double start : {700.0, fromTop + 300, fromTop}) {
        scroller->setProperty("contentY", start);
        scene.Settle();
        Press("SecConfiguration");
        EXPECT_NEAR(OffsetY(), fromTop, 0.5) << start;
        EXPECT_NEAR(HeadingTop("SecConfiguration"), 12, 0.5) << start;
        EXPECT_EQ(scroller->property("contentX").toDouble(), 0);
    }
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(WhatsNewViewTest, ShowsTheQuotedLinesAndTheTableRowsSideBySide)
{
    // Maps each text to the first item found with it; later items with the same text are ignored.
    QHash<QString, QQuickItem *> texts;
    ForEachItem(scene.Root(), [&](QQuickItem *item) {
        const QVariant text = item->property("text");
        if (text.typeId() == QMetaType::QString && !text.toString().isEmpty() && item->inherits("QQuickItem") &&
            !texts.contains(text.toString()))
            texts.insert(text.toString(), item);
    });
    for (const char *line : {"What's New in v1.2.0", "Table of Contents", "•   About the Collaboration",
                             "• New View: Precipitation", "• Raspberry Pi — optimized for Pi 4+ with touchscreen support",
                             "GET /api/location?query={query}&country={country}", "Licensed under the MIT License.",
                             "OpenStreetMap Nominatim"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;

    // A table row: its cells on one line, left to right in the column widths.
    auto row = [&](const QStringList &cells) {
        std::vector<QPointF> at;
        for (const QString &cell : cells) {
            QQuickItem *item = texts.value(cell);
            EXPECT_TRUE(item) << cell.toStdString();
            // A missing cell still takes a place, so the indexes below keep matching the cells
            // while the expectation reports it.
            at.push_back(item ? item->mapToScene({0, 0}) : QPointF());
        }
        return at;
    };
    const auto wind = row({"selected_wind_speed_unit", "int", "0", "0=mph, 1=ft/s, 2=m/s, 3=km/h, 4=knots"});
    // Only the first and last cells are asked for: a text such as "int" may stand in several rows,
    // and the map holds one item per text.
    const auto barometer = row({"selected_barometer_unit", "0=inHg, 1=mmHg, 2=hPa"});
    EXPECT_NEAR(barometer[0].y(), barometer[1].y(), 0.5);
    // The last cell is the fourth column, so the widths of the three before it add up to 500.
    EXPECT_NEAR(barometer[1].x() - barometer[0].x(), 240 + 130 + 130, 0.5);
    EXPECT_LT(barometer[0].y(), wind[0].y());
    // The rules between the sections are drawn.
    int rules = 0;
    ForEachItem(scene.Root(), [&](QQuickItem *item) {
        if (item->property("classes").toStringList() == QStringList{"separator"} && item->height() == 2 &&
            item->width() > 500)
            ++rules;
    });
    EXPECT_GE(rules, 12);
    const auto package = row({"cpp-httplib", "0.11", "Local REST API server"});
    EXPECT_NEAR(package[0].y(), package[2].y(), 0.5);
    EXPECT_NEAR(package[1].x() - package[0].x(), 240, 0.5);
    EXPECT_NEAR(package[2].x() - package[1].x(), 120, 0.5);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(WhatsNewViewTest, TheServiceCardsShowTheEndpointsInEffect)
{
    using Corvanel::Platform::ServiceEndpoint;
    using Corvanel::Platform::ServiceEndpoints;
    using Corvanel::Platform::ServiceId;
    // Walks the tree anew on each call, because the texts change when the endpoints do. The whole
    // text must match, not a part of it.
    auto shows = [&](const QString &text) {
        bool found = false;
        ForEachItem(scene.Root(), [&](QQuickItem *item) { found = found || item->property("text").toString() == text; });
        return found;
    };
    // Seen before the change, so that its absence afterwards proves the text was replaced.
    const QString builtIn = ServiceEndpoints::Defaults().BaseUrl(ServiceId::SunMoon);
    EXPECT_TRUE(shows(builtIn)) << builtIn.toStdString();

    ServiceEndpoints local;
    // Each service gets its own port, 9000 plus its enum value, so a card showing another
    // service's endpoint would fail.
    for (ServiceId id : {ServiceId::Forecast, ServiceId::AirQuality, ServiceId::Archive, ServiceId::SunMoon,
                         ServiceId::Pollen, ServiceId::AddressSearch})
        local.Set(id, *ServiceEndpoint::FromUrl(QStringLiteral("http://127.0.0.1:%1").arg(9000 + static_cast<int>(id))));
    // The view is already loaded: its texts must follow the engine's new endpoints without a
    // reload.
    WhatsNewContent::UseEndpoints(*scene.Engine(), local);
    scene.Settle();
    EXPECT_TRUE(shows("• Endpoint: " + local.BaseUrl(ServiceId::SunMoon) + "/json?lat={lat}&lng={lon}"));
    EXPECT_TRUE(shows(local.BaseUrl(ServiceId::Forecast) + "  |  " + local.BaseUrl(ServiceId::AirQuality)));
    EXPECT_FALSE(shows(builtIn));
    Press("SecThirdPartyApis");
    scene.SavePng("whats-new-services.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST(WhatsNewJump, DoesNothingForATargetOutsideAShownScrollViewer)
{
    EXPECT_FALSE(WhatsNewContent::bringIntoView(nullptr));
    auto detached = std::make_unique<QQuickItem>();
    // The child is declared last and so destroyed first, which takes it off its parent before the
    // parent deletes its remaining children.
    auto child = std::make_unique<QQuickItem>(detached.get());
    EXPECT_FALSE(WhatsNewContent::bringIntoView(child.get()));
}

} // namespace
