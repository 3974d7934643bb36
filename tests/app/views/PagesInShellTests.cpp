// SPDX-License-Identifier: MIT
#include "ShellFixture.h"
#include "SettleWindow.h"

#include "app/Controls/ViewTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Views/ShellViews.h"
#include "tests/app/views/VisualTree.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QDir>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Ui::Testing::QmlSnapshot;

// The two pages as the program shows them: chosen by the tab page host through the view table.
TEST(PagesInTheShell, ThePrecipitationAndAboutTabsShowTheirPages)
{
    QmlSnapshot recorder{{1, 1}, Qml::PrepareEngine}; // records every warning
    Controls::ViewTable::Clear();
    ShellFixture shell(true);
    Views::ShellViews views(App::Lifetime::Desktop, shell.Root());
    QQuickWindow *window = views.Window();
    auto tabs = shell.Tabs();

    tabs->SetSelectedItem(tabs->Tabs()->At(1));
    Settle(window);
    ASSERT_TRUE(FindItem(window->contentItem(), "hourlyCard"));
    EXPECT_TRUE(FindItem(window->contentItem(), "rightNowCard")->isVisible());
    QDir().mkpath(QmlSnapshot::ArtefactDir());
    window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath("shell-precipitation.png"));

    tabs->SetSelectedItem(tabs->Tabs()->At(5));
    Settle(window);
    EXPECT_EQ(FindItem(window->contentItem(), "hourlyCard"), nullptr);
    QQuickItem *license = FindItem(window->contentItem(), "toc_SecLicense");
    ASSERT_TRUE(license);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      license->mapToScene({license->width() / 2, license->height() / 2}).toPoint());
    Settle(window);
    QQuickItem *scroller = FindItem(window->contentItem(), "ContentScroller");
    EXPECT_NEAR(scroller->property("contentY").toDouble(),
                scroller->property("contentHeight").toDouble() - scroller->height(), 0.5);
    window->grabWindow().save(QDir(QmlSnapshot::ArtefactDir()).filePath("shell-about-license.png"));
    Controls::ViewTable::Clear();
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

} // namespace
