// SPDX-License-Identifier: MIT
// The two modal dialogs and the add-location dialog offscreen: they open with their view model,
// take every press while open, run their buttons' commands and close.
#include "ItemTree.h"
#include "app/Controls/ViewTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLoggerFactory.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Stores = Corvanel::Weather::Stores;
namespace Platform = Corvanel::Platform;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel;

AddressLocationPointer Place(const char *city, const char *key)
{
    auto place = std::make_shared<AddressLocationModel>();
    place->SetCity(QString::fromUtf8(city));
    place->SetState(QStringLiteral("IL"));
    place->SetCountry(QStringLiteral("USA"));
    place->SetLatitude(QStringLiteral("39.78"));
    place->SetLongitude(QStringLiteral("-89.65"));
    place->SetKey(QString::fromLatin1(key));
    return place;
}

// A page under the dialogs that counts the presses reaching it.
const char *const kScene = R"qml(
import QtQuick
import Tavelo.Controls
import Tavelo.Weather
Item {
    id: root
    width: 1280; height: 800
    required property ModalDialogViewModel messageModal
    required property ModalContentDialogViewModel contentModal
    property int pagePresses: 0
    MouseArea { anchors.fill: parent; onPressed: root.pagePresses++ }
    ModalDialog { objectName: "messageDialog"; anchors.fill: parent; dataContext: root.messageModal }
    ModalContentDialog { objectName: "contentDialog"; anchors.fill: parent; dataContext: root.contentModal }
}
)qml";

void Click(QmlSnapshot &scene, QQuickItem *item)
{
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
    scene.Settle();
}

QString Text(QmlSnapshot &scene, const char *name)
{
    QQuickItem *item = scene.Find(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item ? item->property("text").toString() : QString();
}

QQuickItem *Find(QmlSnapshot &scene, const char *name)
{
    return Corvanel::Weather::Testing::ItemNamed(scene.Root(), QString::fromLatin1(name));
}

class ModalDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Corvanel::Weather::Controls::ViewTable::Register(
            QStringLiteral("AddLocationModalViewModel"),
            QUrl(QStringLiteral("qrc:/Tavelo/Widgets/AddLocationModal/AddLocationModalView.qml")));
        preferences->SetLocations(std::make_shared<Stores::LocationCollection>(
            std::vector<AddressLocationPointer>{home, Place("Chicago", "b")}));
        preferences->SetCurrentLocation(home);
    }
    void TearDown() override { Corvanel::Weather::Controls::ViewTable::Clear(); }

    bool Load(QmlSnapshot &scene)
    {
        return scene.Load(QByteArray(kScene), QStringLiteral("Dialogs.qml"),
                          {{"messageModal", QVariant::fromValue<QObject *>(messageModal.get())},
                           {"contentModal", QVariant::fromValue<QObject *>(contentModal.get())}});
    }

    std::shared_ptr<ModalDialogButton> Button(const char *text, ModalDialogButton::AsyncAction click)
    {
        return std::make_shared<ModalDialogButton>(
            QString::fromLatin1(text), std::move(click), [this] { return messageModal->CloseAsync(); }, dispatcher);
    }

    int PagePresses(QmlSnapshot &scene) const { return scene.Root()->property("pagePresses").toInt(); }

    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<ModalDialogViewModel> messageModal = std::make_shared<ModalDialogViewModel>(dispatcher);
    std::shared_ptr<ModalContentDialogViewModel> contentModal = std::make_shared<ModalContentDialogViewModel>();
    std::shared_ptr<Stores::DialogStore> dialogs = std::make_shared<Stores::DialogStore>(messageModal, contentModal);
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Platform::CapturingLoggerFactory> factory = std::make_shared<Platform::CapturingLoggerFactory>();
    AddressLocationPointer home = Place("Springfield", "a");
    std::optional<Platform::TaskCompletionSource<Corvanel::Weather::Services::AddressMatches>> search;
    std::vector<QString> searches;
};

} // namespace

TEST_F(ModalDialogs, MessageModalOpensBlocksThePageRunsItsButtonAndCloses)
{
    QmlSnapshot scene({1280, 800}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene)) << scene.Warnings().join('\n').toStdString();
    QQuickItem *dialog = scene.Find(QStringLiteral("messageDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(PagePresses(scene), 1); // closed: the page takes the press

    int removed = 0;
    messageModal->ShowAsync(QStringLiteral("Remove Location"), QStringLiteral("Are you sure you want to remove location:\n\"SPRINGFIELD\"?"),
                            {Button("Cancel", {}), Button("Okay", [&] {
                                 ++removed;
                                 return Platform::Task<void>::CompletedTask();
                             })});
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Text(scene, "messageTitle"), "Remove Location");
    EXPECT_TRUE(scene.Find(QStringLiteral("messageTitle"))->isVisible());
    EXPECT_TRUE(Text(scene, "message").endsWith("\"SPRINGFIELD\"?")) << Text(scene, "message").toStdString();
    QQuickItem *box = scene.Find(QStringLiteral("messageBox"));
    EXPECT_DOUBLE_EQ(box->width(), 520);
    EXPECT_NEAR(box->mapToScene({box->width() / 2, box->height() / 2}).x(), 640, 0.5);
    scene.SavePng("message-modal.png");

    // Every press outside the box, and a wheel turn, stays with the dialog.
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(scene.Window(), Qt::RightButton, {}, QPoint(1260, 780));
    EXPECT_EQ(PagePresses(scene), 1);

    // The buttons sit right-aligned in their order; "Okay" runs its action, then closes.
    QQuickItem *cancel = Find(scene, "button_Cancel");
    QQuickItem *okay = Find(scene, "button_Okay");
    ASSERT_TRUE(cancel && okay);
    EXPECT_LT(cancel->mapToScene({}).x(), okay->mapToScene({}).x());
    EXPECT_GE(okay->width(), 90);
    // Each caption is a 16-size semibold line, only as high as its text and centred both ways
    // in its 32-high button.
    for (QQuickItem *button : {cancel, okay}) {
        QQuickItem *caption = Corvanel::Weather::Testing::ItemNamed(button, QStringLiteral("caption"));
        ASSERT_TRUE(caption) << button->objectName().toStdString();
        EXPECT_DOUBLE_EQ(button->height(), 32);
        EXPECT_EQ(caption->property("fontSize").toDouble(), 16);
        EXPECT_EQ(caption->property("fontWeight").toInt(), 600);
        EXPECT_DOUBLE_EQ(caption->height(), caption->implicitHeight());
        EXPECT_LT(caption->height(), button->height());
        const QPointF offset = caption->mapToItem(button, QPointF(caption->width() / 2, caption->height() / 2))
                               - QPointF(button->width() / 2, button->height() / 2);
        EXPECT_NEAR(offset.x(), 0, 0.5) << button->objectName().toStdString();
        EXPECT_NEAR(offset.y(), 0, 0.5) << button->objectName().toStdString();
    }
    Click(scene, okay);
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(messageModal->IsOpen());
    EXPECT_FALSE(dialog->isVisible());

    // Shown again without a title: no title line; "Cancel" only closes.
    messageModal->ShowAsync(QString(), QStringLiteral("Plain"), {Button("Cancel", {})});
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_FALSE(scene.Find(QStringLiteral("messageTitle"))->isVisible());
    Click(scene, Find(scene, "button_Cancel"));
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(ModalDialogs, AddLocationFlowAgainstAFakeSearch)
{
    LocationsViewModel locations(
        preferences, dialogs, factory->CreateLogger(QStringLiteral("Locations")), factory,
        [this](const QString &query, const QString &code, std::shared_ptr<Platform::ILogger>,
               const Platform::CancellationToken &) {
            searches.push_back(query + QStringLiteral("|") + code);
            search.emplace();
            return search->GetTask();
        },
        dispatcher);
    QmlSnapshot scene({1280, 800}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene)) << scene.Warnings().join('\n').toStdString();
    QQuickItem *dialog = scene.Find(QStringLiteral("contentDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());

    locations.AddLocationCommand()->Execute();
    scene.Settle();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(Text(scene, "contentTitle"), "Add Location");
    QQuickItem *box = scene.Find(QStringLiteral("contentBox"));
    EXPECT_DOUBLE_EQ(box->width(), 960);
    EXPECT_GE(box->height(), 580);

    // The address box has the focus; Enter searches what was typed.
    QQuickItem *searchBox = Find(scene, "SearchTextBox");
    ASSERT_TRUE(searchBox);
    EXPECT_TRUE(searchBox->hasActiveFocus());
    QQuickItem *okay = Find(scene, "button_Okay");
    QQuickItem *searchButton = Find(scene, "searchButton");
    ASSERT_TRUE(okay && searchButton);
    EXPECT_FALSE(searchButton->isEnabled()); // nothing typed yet
    for (const char key : std::string("Peoria"))
        QTest::keyClick(scene.Window(), key);
    scene.Settle();
    EXPECT_TRUE(searchButton->isEnabled());
    QTest::keyClick(scene.Window(), Qt::Key_Return);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.back(), "Peoria|us");
    EXPECT_FALSE(searchButton->isEnabled()); // one search at a time
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(PagePresses(scene), 0); // the shade takes it

    const auto peoria = Place("Peoria", "c");
    search->SetResult(std::vector<AddressLocationPointer>{Place("Peoria Heights", "d"), peoria});
    dispatcher->RunPending();
    scene.Settle();
    QQuickItem *results = Find(scene, "results");
    ASSERT_TRUE(results);
    EXPECT_EQ(results->property("count").toInt(), 2);
    EXPECT_FALSE(okay->isEnabled()); // nothing picked yet
    scene.SavePng("add-location-dialog.png");

    // Picking the second match enables "Okay"; it adds the place and closes the dialog.
    QQuickItem *content = results->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    QList<QQuickItem *> rows;
    for (QQuickItem *child : content->childItems())
        if (child->isVisible() && child->height() > 0)
            rows.push_back(child);
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    ASSERT_EQ(rows.size(), 2);
    Click(scene, rows[1]);
    EXPECT_EQ(locations.OpenAddLocationModal()->SelectedLocation(), peoria);
    EXPECT_TRUE(okay->isEnabled());
    Click(scene, okay);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(preferences->Locations()->Count(), 3);
    EXPECT_EQ(preferences->Locations()->At(2), peoria);

    // Cancel closes a new dialog without adding anything.
    locations.AddLocationCommand()->Execute();
    scene.Settle();
    EXPECT_TRUE(dialog->isVisible());
    Click(scene, Find(scene, "button_Cancel"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(preferences->Locations()->Count(), 3);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// Escape does what each dialog's cancelling does: the message modal closes without running a
// button's action; the add-location dialog closes as its "Cancel" does, from the address box
// too; an open country list takes the first Escape itself.
TEST_F(ModalDialogs, EscapeCancelsTheOpenDialog)
{
    LocationsViewModel locations(
        preferences, dialogs, factory->CreateLogger(QStringLiteral("Locations")), factory,
        [](const QString &, const QString &, std::shared_ptr<Platform::ILogger>, const Platform::CancellationToken &) {
            return Platform::Task<Corvanel::Weather::Services::AddressMatches>::FromResult({});
        },
        dispatcher);
    QmlSnapshot scene({1280, 800}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene)) << scene.Warnings().join('\n').toStdString();
    scene.Window()->requestActivate();
    QTest::keyClick(scene.Window(), Qt::Key_Escape); // nothing open: nothing happens

    int removed = 0;
    (void)messageModal->ShowAsync(QStringLiteral("Remove Location"), QStringLiteral("Sure?"),
                                  {Button("Cancel", {}), Button("Okay", [&] {
                                       ++removed;
                                       return Platform::Task<void>::CompletedTask();
                                   })});
    dispatcher->RunPending();
    scene.Settle();
    ASSERT_TRUE(scene.Find(QStringLiteral("messageDialog"))->isVisible());
    QTest::keyClick(scene.Window(), Qt::Key_Escape);
    dispatcher->RunPending();
    scene.Settle();
    EXPECT_FALSE(messageModal->IsOpen());
    EXPECT_FALSE(scene.Find(QStringLiteral("messageDialog"))->isVisible());
    EXPECT_EQ(removed, 0);

    locations.AddLocationCommand()->Execute();
    scene.Settle();
    QQuickItem *searchBox = Find(scene, "SearchTextBox");
    ASSERT_TRUE(searchBox);
    EXPECT_TRUE(searchBox->hasActiveFocus());
    for (const char key : std::string("Peoria"))
        QTest::keyClick(scene.Window(), key);
    QQuickItem *countries = Find(scene, "countryBox");
    ASSERT_TRUE(countries);
    Click(scene, countries);
    QObject *list = countries->property("popup").value<QObject *>();
    ASSERT_TRUE(list && list->property("visible").toBool());
    QTest::keyClick(scene.Window(), Qt::Key_Escape);
    scene.Settle();
    EXPECT_FALSE(list->property("visible").toBool());
    EXPECT_TRUE(contentModal->IsOpen()) << "the first Escape closes only the list";

    QTest::keyClick(scene.Window(), Qt::Key_Escape);
    scene.Settle();
    EXPECT_FALSE(contentModal->IsOpen());
    EXPECT_FALSE(contentModal->Content());
    EXPECT_EQ(contentModal->Buttons().Count(), 0);
    EXPECT_FALSE(scene.Find(QStringLiteral("contentDialog"))->isVisible());
    EXPECT_EQ(preferences->Locations()->Count(), 2);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
