// SPDX-License-Identifier: MIT
#include "ShellFixture.h"
#include "SettleWindow.h"

#include "app/Controls/ViewTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Views/ShellViews.h"
#include "ui/Qml/ThemeContext.h"
#include "tests/app/views/VisualTree.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Ui::ThemeContext;
using Corvanel::Ui::ThemeVariant;

// The two pages as the program shows them: chosen by the tab page host through the view table.
TEST(PagesInTheShell, ThePrecipitationAndAboutTabsShowTheirPages)
{
    QmlSnapshot recorder{{1, 1}, Qml::PrepareEngine}; // records every warning
    // The view table is reached through static calls and outlives a single test, so it is emptied
    // here and again at the end to keep entries from passing between tests.
    Controls::ViewTable::Clear();
    ShellFixture shell(true);
    Views::ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    auto tabs = shell.Tabs();

    // Choosing the tab is the only step the test takes; the page has to appear in the window's
    // visual tree by itself. Settling comes before the lookup because the page may not be built
    // until the window has processed the change.
    tabs->SetSelectedItem(tabs->Tabs()->At(1));
    Settle(window);
    ASSERT_TRUE(FindItem(window->contentItem(), "hourlyCard"));
    EXPECT_TRUE(FindItem(window->contentItem(), "rightNowCard")->isVisible());
    QDir().mkpath(QmlSnapshot::ArtefactDir());
    window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath("shell-precipitation.png"));

    // After the switch the precipitation card must be gone from the tree, not merely hidden:
    // FindItem has to return null for it.
    tabs->SetSelectedItem(tabs->Tabs()->At(5));
    Settle(window);
    EXPECT_EQ(FindItem(window->contentItem(), "hourlyCard"), nullptr);
    QQuickItem *license = FindItem(window->contentItem(), "toc_SecLicense");
    ASSERT_TRUE(license);
    // The mouse functions take window coordinates, so the centre of the entry is mapped from its
    // own coordinates to the scene first.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      license->mapToScene({license->width() / 2, license->height() / 2}).toPoint());
    Settle(window);
    QQuickItem *scroller = FindItem(window->contentItem(), "ContentScroller");
    // The licence entry must bring the page to its very end. The largest scroll offset is the
    // content height less the visible height: content 2000 high in a view of 700 stops at 1300.
    EXPECT_NEAR(scroller->property("contentY").toDouble(),
                scroller->property("contentHeight").toDouble() - scroller->height(), 0.5);
    window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath("shell-about-license.png"));
    Controls::ViewTable::Clear();
    // Checked after the last step, so a warning raised by either page or by the switch between
    // them fails the test.
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

// The relative luminance of a colour, as the contrast guidelines for text define it.
double Luminance(const QColor &colour)
{
    // Turns a gamma-encoded sRGB channel into linear light, straight near black and a power curve
    // above it. A channel of 0.5 becomes about 0.214, which is why averaging the raw channels
    // would misjudge the contrast.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Blends `top` onto `under` by the alpha of `top` and returns an opaque colour. The alpha of
// `under` is not read, so it has to be opaque already, as both calls in WorstContrast ensure.
QColor Over(const QColor &top, const QColor &under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

// The contrast of a text on its box; a translucent box is taken over black and over white,
// as a tooltip may stand over anything, and the worse of the two counts.
double WorstContrast(const QColor &text, const QColor &box)
{
    // Starts at the highest ratio there can be, white against black: (1 + 0.05) / (0 + 0.05) = 21.
    // Any measured ratio can then only keep or lower it.
    double worst = 21;
    for (const QColor under : {QColor(Qt::black), QColor(Qt::white)}) {
        const QColor background = Over(box, under);
        // The text is blended onto the finished background, so translucent text is judged as it
        // would appear. White text on a half-transparent black box reaches 21 over black but only
        // about 4 over white, and the lower figure is returned.
        const double a = Luminance(Over(text, background));
        const double b = Luminance(background);
        worst = std::min(worst, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return worst;
}

// Every tooltip declared in the window's visual tree, with the text it shows.
std::vector<QObject *> ToolTipsIn(QQuickWindow *window)
{
    // A tooltip is a popup object and not a visual item, so walking the items alone would miss it;
    // it is looked for among the object children of each item. The class is matched by name, and
    // the search in `tips` keeps an object from being listed twice.
    std::vector<QObject *> tips;
    ForEachItem(window->contentItem(), [&](QQuickItem *item) {
        for (QObject *child : item->children())
            if (child->inherits("QQuickToolTip") && std::find(tips.begin(), tips.end(), child) == tips.end())
                tips.push_back(child);
    });
    return tips;
}

// Every tooltip the views show, in both variants: the text's colour on its box reads (at least
// the 4.5 the guidelines ask of normal text): the tab strip, the locations page, the add-location
// dialog, and the precipitation charts' value tips.
TEST(PagesInTheShell, EveryToolTipReadsOnItsBoxInBothVariants)
{
    QmlSnapshot recorder{{1, 1}, Qml::PrepareEngine};
    Controls::ViewTable::Clear();
    ShellFixture shell(true);
    // Added before the views are created, so the locations page is built with this entry in its
    // list. The expected texts further down include the tips for selecting and removing a
    // location.
    auto other = std::make_shared<Models::Implementation::Geocoding::AddressLocationModel>();
    other->SetCity(QStringLiteral("Peoria"));
    other->SetState(QStringLiteral("IL"));
    other->SetLatitude(QStringLiteral("40.69"));
    other->SetLongitude(QStringLiteral("-89.59"));
    other->SetKey(QStringLiteral("p"));
    shell.Preferences()->Locations()->Add(other);
    Views::ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    auto tabs = shell.Tabs();
    auto &host = ThemeContext::Current().Host();

    // One text and box colour pair to judge. For a chart, Text holds the object name of the chart,
    // as its tip has no fixed text.
    struct Tip
    {
        QString Text;
        QColor Foreground;
        QColor Box;
    };
    // Appends to `into`, so successive pages can be gathered in one list. A failed ASSERT leaves
    // just this lambda: the failure is recorded, but the test itself goes on.
    const auto readTips = [&](std::vector<Tip> &into) {
        for (QObject *tip : ToolTipsIn(window)) {
            auto *content = tip->property("contentItem").value<QQuickItem *>();
            auto *box = tip->property("background").value<QQuickItem *>();
            ASSERT_TRUE(content) << "a tooltip without content";
            ASSERT_TRUE(box) << content->property("text").toString().toStdString() << ": a tooltip without a box";
            // A content item with a `foreground` property is read through it; for others the
            // variant is invalid and `color` is used instead.
            const QVariant foreground = content->property("foreground");
            into.push_back({content->property("text").toString(),
                            (foreground.isValid() ? foreground : content->property("color")).value<QColor>(),
                            box->property("color").value<QColor>()});
        }
        // Charts expose the colours of their value tip as properties and are not found by
        // ToolTipsIn, so they are collected separately.
        ForEachItem(window->contentItem(), [&](QQuickItem *item) {
            if (item->inherits("Corvanel::Ui::ColumnChart"))
                into.push_back({item->objectName(), item->property("tooltipTextColor").value<QColor>(),
                                item->property("tooltipBackground").value<QColor>()});
        });
    };

    // The views stay open across both passes, so the second one also checks that the colours
    // follow a change of variant.
    for (const ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light}) {
        host.SetRequestedThemeVariant(variant);
        const char *name = variant == ThemeVariant::Dark ? "dark" : "light";
        std::vector<Tip> tips;
        tabs->SetSelectedItem(tabs->Tabs()->At(1));
        Settle(window);
        // Read before leaving the tab, because the precipitation page and its charts drop out of
        // the tree once another tab is chosen.
        readTips(tips);
        tabs->SetSelectedItem(tabs->Tabs()->At(3));
        Settle(window);
        QQuickItem *add = FindItem(window->contentItem(), "addButton");
        ASSERT_TRUE(add);
        QTest::mouseMove(window, add->mapToScene({add->width() / 2, add->height() / 2}).toPoint());
        QObject *addTip = add->findChild<QObject *>("addToolTip");
        // The tip opens some time after the pointer arrives, hence a wait of up to two seconds
        // instead of an immediate check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return addTip->property("visible").toBool(); }, 2000));
        Settle(window);
        window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath(QStringLiteral("tooltip-%1.png").arg(name)));
        QTest::mouseClick(window, Qt::LeftButton, {}, add->mapToScene({add->width() / 2, add->height() / 2}).toPoint());
        Settle(window);
        QQuickItem *search = FindItem(window->contentItem(), "searchButton");
        ASSERT_TRUE(search) << "the add-location dialog is open";
        QTest::mouseMove(window, search->mapToScene({search->width() / 2, search->height() / 2}).toPoint());
        QObject *searchTip = search->findChild<QObject *>("searchToolTip");
        EXPECT_TRUE(QTest::qWaitFor([&] { return searchTip->property("visible").toBool(); }, 2000));
        Settle(window);
        window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath(QStringLiteral("tooltip-search-%1.png").arg(name)));
        // By now the tree holds the tab strip, the locations page and the open dialog, so one
        // reading covers them together. The tab strip was read before as well; the repeats are
        // just checked again.
        readTips(tips);
        QQuickItem *cancel = FindItem(window->contentItem(), "button_Cancel");
        ASSERT_TRUE(cancel);
        // The dialog is closed so that the next pass can reach the tabs and the add button again.
        QTest::mouseClick(window, Qt::LeftButton, {}, cancel->mapToScene({cancel->width() / 2, cancel->height() / 2}).toPoint());
        Settle(window);

        QStringList texts;
        for (const Tip &tip : tips) {
            texts << tip.Text;
            EXPECT_GE(WorstContrast(tip.Foreground, tip.Box), 4.5)
                << name << " \"" << tip.Text.toStdString() << "\": " << tip.Foreground.name(QColor::HexArgb).toStdString()
                << " on " << tip.Box.name(QColor::HexArgb).toStdString();
        }
        // Guards against an empty success: the contrast loop would also pass if no tooltips had
        // been found, so the known ones must be among those read.
        for (const char *expected : {"DASHBOARD", "ABOUT", "Add a New Location", "Select this Location",
                                     "Remove this Location", "Search for results...", "hourlyChart", "dailyChart"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << name << ": " << expected << " in " << texts.join(", ").toStdString();
    }
    // The theme host is shared through ThemeContext::Current, so the dark variant is put back for
    // whatever runs next.
    host.SetRequestedThemeVariant(ThemeVariant::Dark);
    Controls::ViewTable::Clear();
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

} // namespace
