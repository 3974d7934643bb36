// SPDX-License-Identifier: MIT
#include "tests/app/views/ShellFixture.h"

#include "app/Controls/ViewTable.h"
#include "app/Markup/LayoutLoader.h"
#include "app/Markup/LayoutTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "ui/Resources/ResourceHost.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Testing/QmlSnapshot.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResource>
#include <QXmlStreamReader>

#include <set>
#include <string>

using namespace Corvanel::Weather::Markup;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// The prefix of a full address. Table paths follow it without a leading slash, whereas the class
// index writes them with one.
const QString Root = QStringLiteral("avares://Corvanel.Weather/");

// A named item anywhere in the visual tree (what loaders and repeaters make has no QObject parent).
QQuickItem *FindBelow(QQuickItem *item, const QString &name)
{
    // The starting item counts as a match, and the search goes depth first, so the first of
    // several items with one name wins. A null result is also used by tests to show that an item
    // has not been made yet.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindBelow(child, name))
            return found;
    }
    return nullptr;
}

class LayoutLoaderTest : public ::testing::Test
{
protected:
    // The application object has to exist before the fixture's engine is constructed, and the
    // suite set-up runs ahead of the first fixture.
    static void SetUpTestSuite() { Corvanel::Ui::Testing::EnsureGuiApplication(); }

    // Runs for each test, so every test loads through a newly prepared engine.
    LayoutLoaderTest() { Corvanel::Weather::Qml::PrepareEngine(engine); }

    // As a fixture member it outlives the layouts, which are locals of the test bodies and hold
    // objects built in it.
    QQmlEngine engine;
};

} // namespace

TEST(LayoutTable, HoldsEachPathOnceInOrdinalOrder)
{
    const auto layouts = Layouts();
    // The size is pinned, so adding or removing a layout means changing this number, and the one
    // for the class index if the layout is of the Class kind.
    ASSERT_EQ(layouts.size(), 36u);
    std::set<QString> folded;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i].Path);
        // The insertion reports false for a path already present. Folding to lower case first
        // matters because addresses are looked up without regard to case: two paths differing only
        // in case would answer to the same address.
        EXPECT_TRUE(folded.insert(QString::fromLatin1(layouts[i].Path).toLower()).second);
        if (i > 0) {
            // Wrapped in std::string to compare the characters and not the pointers. The order is
            // by byte value, so upper-case letters come before lower-case ones, and a strict
            // less-than rules out equal neighbours.
            EXPECT_LT(std::string(layouts[i - 1].Path), std::string(layouts[i].Path));
        }
    }
}

TEST(LayoutTable, TheIndexListsTheClassLayoutsOfTheTable)
{
    const auto index = ClassToResourcePathIndex();
    // Fewer than the 36 layouts of the table, because only those of the Class kind are listed.
    ASSERT_EQ(index.size(), 28u);
    EXPECT_EQ(index.front(), std::make_pair(QStringLiteral("Corvanel.Weather.App"), QStringLiteral("/App.axaml")));
    EXPECT_EQ(index.back(), std::make_pair(QStringLiteral("Corvanel.Weather.Widgets.Wind.WindWidget"),
                                           QStringLiteral("/Widgets/Wind/WindWidget.axaml")));
    // Moves on only at a class layout, which requires the index to keep the table's order. The
    // path "App.axaml" in the table, for example, must appear as "/App.axaml" in the pair; an
    // index that is too short makes at() throw.
    std::size_t pair = 0;
    for (const Layout &layout : Layouts()) {
        if (layout.Kind == LayoutKind::Class) {
            EXPECT_EQ(index.at(pair++).second, u'/' + QString::fromLatin1(layout.Path));
        }
    }

    // The document carries the same pairs.
    QXmlStreamReader reader(ResourceXamlInfoDocument());
    // A vector and not a map, so that the comparison with the index also checks the order and any
    // repeated pair.
    std::vector<std::pair<QString, QString>> read;
    QString key;
    QStringList path;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Nothing has been collected yet only at the root element, so the namespace is checked
        // once.
        if (path.isEmpty()) {
            EXPECT_EQ(reader.namespaceUri(), u"http://schemas.datacontract.org/2004/07/Avalonia.Markup.Xaml.PortableXaml");
        }
        // This collects element names in document order and nothing is removed at an end tag. The
        // first two entries are therefore the root and the first element inside it, which the last
        // check relies on.
        path << reader.name().toString();
        // readElementText consumes the element up to its end tag. The key is kept until the next
        // Value arrives, so a Key has to precede its Value in the document.
        if (reader.name() == u"Key")
            key = reader.readElementText();
        else if (reader.name() == u"Value")
            read.emplace_back(key, reader.readElementText());
    }
    // The loop also ends when the reader meets malformed XML, so only this check tells a complete
    // document from a broken one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(read, index);
    ASSERT_GE(path.size(), 2);
    EXPECT_EQ(path.mid(0, 2), QStringList({"AvaloniaResourceXamlInfo", "ClassToResourcePathIndex"}));
}

TEST_F(LayoutLoaderTest, MatchesWholeAddressesIgnoringCaseOnly)
{
    struct Case
    {
        QString Address;
        bool Found;
    };
    // Only letter case may differ. A missing extension, a space at either end, a doubled slash, an
    // encoded slash or a missing prefix all give an empty result, which shows that addresses are
    // neither trimmed nor normalised nor decoded.
    const Case cases[] = {
        {Root + "Theme/Dark.axaml", true},
        {(Root + "Theme/Dark.axaml").toUpper(), true},
        {(Root + "theme/light.AXAML"), true},
        {Root + "Theme/Dark", false},
        {Root + "Theme/Dark.axaml ", false},
        {" " + Root + "Theme/Dark.axaml", false},
        {Root + "Theme//Dark.axaml", false},
        {Root + "Theme%2FDark.axaml", false},
        {"Theme/Dark.axaml", false},
        {QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Address.toStdString());
        EXPECT_EQ(!LayoutLoader::TryLoad(&engine, c.Address).IsEmpty(), c.Found);
    }
}

TEST_F(LayoutLoaderTest, EveryCallBuildsANewObject)
{
    const QString addresses[] = {Root + "Theme/Dark.axaml", Root + "Fonts.axaml", Root + "Resources.axaml",
                                 Root + "Styles.axaml", Root + "Controls/RangeIndicator.axaml",
                                 Root + "Widgets/Pressure/PressureWidget.axaml", Root + "Views/RootView.axaml"};
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const LoadedLayout first = LayoutLoader::TryLoad(&engine, address);
        // The first result is still alive here, so differing addresses really mean two objects and
        // not memory used again.
        const LoadedLayout second = LayoutLoader::TryLoad(&engine, address);
        ASSERT_FALSE(first.IsEmpty());
        // A loaded layout can fill more than one member, as the application does, so the branches
        // go by the first one found: resources, then styles, then the object itself.
        if (first.Resources) {
            EXPECT_NE(first.Resources, second.Resources);
            EXPECT_GT(first.Resources->Count(), 0);
        } else if (first.Styles) {
            EXPECT_NE(first.Styles, second.Styles);
            EXPECT_FALSE(first.Styles->isEmpty());
        } else {
            EXPECT_NE(first.Object.get(), second.Object.get());
        }
    }
}

// The fonts document registers every built-in face from the program's own data, which the
// font files being stored uncompressed makes possible.
TEST_F(LayoutLoaderTest, FontsDocumentRegistersTheBuiltInFacesInPlace)
{
    const LoadedLayout fonts = LayoutLoader::TryLoad(&engine, Root + "Fonts.axaml");
    ASSERT_TRUE(fonts.Resources);
    // The resource key and the family name differ: "Inria" is what the program looks up, "Inria
    // Sans" is what the font files declare.
    struct Case { const char *key; const char *family; qsizetype faces; };
    for (const Case &c : {Case{"Inria", "Inria Sans", 6}, Case{"OpenSans", "Open Sans", 1}}) {
        SCOPED_TRACE(c.key);
        const auto value = fonts.Resources->TryGetValue(QString::fromLatin1(c.key));
        ASSERT_TRUE(value.has_value());
        // A value of another type would come out as a null pointer, which the next assertion stops
        // before it is used.
        const auto family = value->value<Corvanel::Ui::FontFamilyPtr>();
        ASSERT_TRUE(family);
        // Both lists must have the expected length because the loop reads them in step: for Inria,
        // indexes 0 to 5 each pair a file with the id it was registered under.
        ASSERT_EQ(family->Files.size(), c.faces);
        ASSERT_EQ(family->FontIds.size(), c.faces);
        for (qsizetype i = 0; i < c.faces; ++i) {
            SCOPED_TRACE(family->Files[i].toStdString());
            EXPECT_EQ(QResource(family->Files[i]).compressionAlgorithm(), QResource::NoCompression);
            EXPECT_TRUE(QFontDatabase::applicationFontFamilies(family->FontIds[i]).contains(QString::fromLatin1(c.family)));
        }
    }
}

TEST_F(LayoutLoaderTest, BuildsViewsTilesAndTemplatesFromTheirQml)
{
    const LoadedLayout tile = LayoutLoader::TryLoad(&engine, (Root + "Widgets/UV/UvWidget.axaml").toUpper());
    ASSERT_TRUE(tile.Object);
    // Only the start is compared, since the QML engine adds a suffix of its own to the class names
    // of documents.
    EXPECT_TRUE(QString::fromLatin1(tile.Object->metaObject()->className()).startsWith("UvWidget"));

    // A view is built without its view model, which its owner sets afterwards.
    const LoadedLayout rootView = LayoutLoader::TryLoad(&engine, (Root + "Views/RootView.axaml").toUpper());
    ASSERT_TRUE(rootView.Object);
    EXPECT_TRUE(QString::fromLatin1(rootView.Object->metaObject()->className()).startsWith("RootView"));
    EXPECT_EQ(rootView.Object->property("viewModel").value<QObject *>(), nullptr);

    // A template comes back as a component that is ready to create items, not as a finished item.
    const LoadedLayout basePanel = LayoutLoader::TryLoad(&engine, Root + "Controls/BasePanel.axaml");
    auto *component = qobject_cast<QQmlComponent *>(basePanel.Object.get());
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->isReady());

    // Without an engine the result keeps the one it was built in.
    const LoadedLayout own = LayoutLoader::TryLoad(Root + "Widgets/Wind/WindWidget.axaml");
    ASSERT_TRUE(own.Object);
    EXPECT_NE(own.Engine, nullptr);
    // The object must belong to the very engine that the result holds, since a QML object can't
    // outlive the engine it was built in.
    EXPECT_EQ(qmlEngine(own.Object.get()), own.Engine.get());
}

TEST_F(LayoutLoaderTest, EveryWrittenLayoutCompiles)
{
    for (const Layout &layout : Layouts()) {
        // A layout without a QML address has no document to compile.
        if (layout.Qml == nullptr)
            continue;
        SCOPED_TRACE(layout.Path);
        // The component is only compiled and never created, so errors in a document show up here
        // apart from those of building its object.
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(layout.Qml)));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

// Every address of the table builds its object, none with a complaint: the views without their
// view models, and the application object with its resources and style list still empty.
TEST_F(LayoutLoaderTest, EveryAddressBuildsItsObject)
{
    // Created before the first load, so that the check after the loop covers the whole table.
    QmlSnapshot recorder({1, 1}, Corvanel::Weather::Qml::PrepareEngine);
    for (const Layout &layout : Layouts()) {
        SCOPED_TRACE(layout.Path);
        const LoadedLayout loaded = LayoutLoader::TryLoad(&engine, AddressOf(layout));
        ASSERT_FALSE(loaded.IsEmpty());
        // For the other kinds a result that isn't empty is all that is asked; what follows
        // concerns class layouts.
        if (layout.Kind != LayoutKind::Class)
            continue;
        ASSERT_TRUE(loaded.Object);
        // The application is a resource host and not a QML document, so it leaves the loop before
        // the class name check. Its shared resources must be the same object the result carries,
        // or entries added to one would be missing from the other.
        if (layout.Resource == ResourceLayout::Application) {
            auto *application = qobject_cast<Corvanel::Ui::ResourceHost *>(loaded.Object.get());
            ASSERT_NE(application, nullptr);
            EXPECT_EQ(application->SharedResources(), loaded.Resources);
            EXPECT_EQ(loaded.Resources->Count(), 0);
            // This key comes from the fonts document, so not finding it confirms that loading the
            // application does not pull that document in.
            EXPECT_FALSE(application->FindResource(QStringLiteral("Inria")).has_value());
            ASSERT_TRUE(loaded.Styles);
            EXPECT_TRUE(loaded.Styles->isEmpty());
            continue;
        }
        // A QML document's class is named after its file.
        const QString stem = QFileInfo(QString::fromLatin1(layout.Path)).baseName();
        EXPECT_TRUE(QString::fromLatin1(loaded.Object->metaObject()->className()).startsWith(stem))
            << loaded.Object->metaObject()->className();
    }
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}

// What the program does with a view built elsewhere: the view model comes after the view.
TEST_F(LayoutLoaderTest, AViewBuiltFromItsAddressShowsTheViewModelSetAfterwards)
{
    QmlSnapshot recorder({1, 1}, Corvanel::Weather::Qml::PrepareEngine);
    // The view table is shared by the whole process, so it is emptied before and after to keep
    // registrations from passing between tests.
    Corvanel::Weather::Controls::ViewTable::Clear();
    Corvanel::Weather::Controls::ViewTable::Register(QStringLiteral("TabViewModel"),
                                                     QUrl(QStringLiteral("qrc:/Tavelo/Views/TabView.qml")));
    ShellFixture shell(true);
    LoadedLayout rootView = LayoutLoader::TryLoad(&engine, Root + "Views/RootView.axaml");
    auto *item = qobject_cast<QQuickItem *>(rootView.Object.get());
    ASSERT_NE(item, nullptr);
    // Checked before the view model is set, so that finding the same item afterwards proves the
    // assignment created it.
    EXPECT_EQ(FindBelow(item, QStringLiteral("tab_DASHBOARD")), nullptr);

    // Handed over as a plain QObject pointer. The tab is looked for straight away without running
    // an event loop, so the view has to build its content during the assignment.
    item->setProperty("viewModel", QVariant::fromValue<QObject *>(shell.Root().get()));
    EXPECT_NE(FindBelow(item, QStringLiteral("tab_DASHBOARD")), nullptr) << "the router's tab menu";
    EXPECT_EQ(FindBelow(item, QStringLiteral("location"))->property("text").toString(),
              QStringLiteral("Shepherdstown, WV, 25443, US [39.4301, -77.80416]"));

    LoadedLayout preferences = LayoutLoader::TryLoad(&engine, Root + "Views/PreferencesView.axaml");
    auto *page = qobject_cast<QQuickItem *>(preferences.Object.get());
    ASSERT_NE(page, nullptr);
    const auto *combo = FindBelow(page, QStringLiteral("refreshCombo"));
    // The list starts empty and fills once the context is set, the same before-and-after proof as
    // for the tab. This page takes its view model through "dataContext", not "viewModel".
    EXPECT_EQ(combo->property("count").toInt(), 0);
    page->setProperty("dataContext", QVariant::fromValue<QObject *>(
                                         shell.provider->GetRequiredService<Corvanel::Weather::ViewModels::PreferencesViewModel>().get()));
    EXPECT_GT(combo->property("count").toInt(), 0);
    EXPECT_EQ(FindBelow(page, QStringLiteral("keyButton"))->property("text").toString(), QStringLiteral("Edit"));

    // Both views are released while the shell and its view models still exist, and ahead of the
    // final check, so that warnings raised during teardown are counted too.
    rootView = {};
    preferences = {};
    Corvanel::Weather::Controls::ViewTable::Clear();
    EXPECT_TRUE(recorder.Warnings().isEmpty()) << recorder.Warnings().join('\n').toStdString();
}
