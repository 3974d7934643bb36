// SPDX-License-Identifier: MIT
#include "app/Markup/LayoutLoader.h"
#include "app/Markup/LayoutTable.h"
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Testing/QmlSnapshot.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QXmlStreamReader>

#include <set>
#include <string>

using namespace Corvanel::Weather::Markup;

namespace {

const QString Root = QStringLiteral("avares://Corvanel.Weather/");

class LayoutLoaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Corvanel::Ui::Testing::EnsureGuiApplication(); }

    LayoutLoaderTest() { Corvanel::Weather::Qml::PrepareEngine(engine); }

    QQmlEngine engine;
};

} // namespace

TEST(LayoutTable, HoldsEachPathOnceInOrdinalOrder)
{
    const auto layouts = Layouts();
    ASSERT_EQ(layouts.size(), 36u);
    std::set<QString> folded;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i].Path);
        EXPECT_TRUE(folded.insert(QString::fromLatin1(layouts[i].Path).toLower()).second);
        if (i > 0) {
            EXPECT_LT(std::string(layouts[i - 1].Path), std::string(layouts[i].Path));
        }
    }
}

TEST(LayoutTable, TheIndexListsTheClassLayoutsOfTheTable)
{
    const auto index = ClassToResourcePathIndex();
    ASSERT_EQ(index.size(), 28u);
    EXPECT_EQ(index.front(), std::make_pair(QStringLiteral("Corvanel.Weather.App"), QStringLiteral("/App.axaml")));
    EXPECT_EQ(index.back(), std::make_pair(QStringLiteral("Corvanel.Weather.Widgets.Wind.WindWidget"),
                                           QStringLiteral("/Widgets/Wind/WindWidget.axaml")));
    std::size_t pair = 0;
    for (const Layout &layout : Layouts()) {
        if (layout.Kind == LayoutKind::Class) {
            EXPECT_EQ(index.at(pair++).second, u'/' + QString::fromLatin1(layout.Path));
        }
    }

    // The document carries the same pairs.
    QXmlStreamReader reader(ResourceXamlInfoDocument());
    std::vector<std::pair<QString, QString>> read;
    QString key;
    QStringList path;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (path.isEmpty()) {
            EXPECT_EQ(reader.namespaceUri(), u"http://schemas.datacontract.org/2004/07/Avalonia.Markup.Xaml.PortableXaml");
        }
        path << reader.name().toString();
        if (reader.name() == u"Key")
            key = reader.readElementText();
        else if (reader.name() == u"Value")
            read.emplace_back(key, reader.readElementText());
    }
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
                                 Root + "Widgets/Pressure/PressureWidget.axaml"};
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const LoadedLayout first = LayoutLoader::TryLoad(&engine, address);
        const LoadedLayout second = LayoutLoader::TryLoad(&engine, address);
        ASSERT_FALSE(first.IsEmpty());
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

TEST_F(LayoutLoaderTest, BuildsViewsTilesAndTemplatesFromTheirQml)
{
    const LoadedLayout tile = LayoutLoader::TryLoad(&engine, (Root + "Widgets/UV/UvWidget.axaml").toUpper());
    ASSERT_TRUE(tile.Object);
    EXPECT_TRUE(QString::fromLatin1(tile.Object->metaObject()->className()).startsWith("UvWidget"));

    // A view that needs its view model to be built says so; the error reaches the caller.
    try {
        LayoutLoader::TryLoad(&engine, Root + "Views/RootView.axaml");
        ADD_FAILURE() << "the root view was built without its view model";
    } catch (const LayoutUnavailableError &) {
        ADD_FAILURE() << "the root view is written";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("viewModel"), std::string::npos) << error.what();
    }

    const LoadedLayout basePanel = LayoutLoader::TryLoad(&engine, Root + "Controls/BasePanel.axaml");
    auto *component = qobject_cast<QQmlComponent *>(basePanel.Object.get());
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->isReady());

    // Without an engine the result keeps the one it was built in.
    const LoadedLayout own = LayoutLoader::TryLoad(Root + "Widgets/Wind/WindWidget.axaml");
    ASSERT_TRUE(own.Object);
    EXPECT_NE(own.Engine, nullptr);
    EXPECT_EQ(qmlEngine(own.Object.get()), own.Engine.get());
}

TEST_F(LayoutLoaderTest, EveryWrittenLayoutCompiles)
{
    for (const Layout &layout : Layouts()) {
        if (layout.Qml == nullptr)
            continue;
        SCOPED_TRACE(layout.Path);
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(layout.Qml)));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

// The layouts that are still to be written. Whoever writes one gives its row its QML file and
// removes it here.
TEST_F(LayoutLoaderTest, LayoutsNotYetWritten)
{
    const std::set<std::string> expected = {
        "App.axaml",
    };
    std::set<std::string> missing;
    for (const Layout &layout : Layouts()) {
        if (layout.Kind != LayoutKind::Class || layout.Qml != nullptr)
            continue;
        missing.insert(layout.Path);
        EXPECT_THROW(LayoutLoader::TryLoad(&engine, AddressOf(layout)), LayoutUnavailableError) << layout.Path;
    }
    EXPECT_EQ(missing, expected);
}
