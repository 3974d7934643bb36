// SPDX-License-Identifier: MIT
#include "app/Views/ContentsJump.h"
#include "app/Views/WhatsNewDocument.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Corvanel::Weather::Views;

// The heading's top is measured from the visible area, so the target is current + headingTop - 12,
// held between 0 and maxOffset. From 300 with the heading at 200 that is 300 + 200 - 12 = 488, the
// same place as from 0 with the heading at 500.
TEST(ContentsJump, LeavesTheHeadingTwelvePixelsBelowTheTopWithinTheRange)
{
    struct Case
    {
        double current, headingTop, maxOffset, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limits show in the numbers: 2900 - 12 = 2888 is cut to 2500, and 5 - 12 = -7 is raised
    // to 0. A negative range counts as nothing to scroll and gives 0, and a heading position that
    // is not a number leaves the current offset unchanged.
    const Case cases[] = {
        {0, 500, 3000, 488},      // from the top
        {300, 200, 3000, 488},    // from a scrolled position: the same place
        {488, 12, 3000, 488},     // already there: stays, never back to the top
        {0, 2900, 2500, 2500},    // a heading in the last viewport stops at the end
        {800, -300, 3000, 488},   // a heading above the visible area
        {0, 5, 3000, 0},          // never above the document's top
        {0, 500, 0, 0},           // nothing to scroll
        {0, 500, -40, 0},
        {100, nan, 3000, 100},    // no position: stays
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ContentsJump::TargetOffset(c.current, c.headingTop, c.maxOffset), c.expected)
            << c.current << " " << c.headingTop << " " << c.maxOffset;
}

// Returns a copy of the first block with that name, or an empty block when there is none. Callers
// therefore compare Name or Kind to notice a missing block, as nothing fails here.
WhatsNewBlock BlockNamed(const QString &name, const WhatsNewBlocks &blocks = WhatsNewDocument::Blocks())
{
    for (const auto &block : blocks)
        if (block.Name == name)
            return block;
    return {};
}

// Every text the document shows, one a line.
QString AllTexts(const WhatsNewBlocks &blocks)
{
    // Joining with line ends keeps a searched phrase from matching across two neighbouring texts.
    // A text field that is not collected here would go unnoticed by the checks that a word is
    // absent, which would then pass without having looked at it.
    QStringList texts;
    for (const auto &block : blocks) {
        texts << block.Text << block.Title << block.Address << block.Description << block.Lines;
        for (const auto &item : block.Items)
            texts << item.Title << item.Description;
        for (const auto &cell : block.Cells)
            texts << cell.Text;
        for (const auto &entry : block.Entries)
            texts << entry.Text;
    }
    return texts.join('\n');
}

TEST(WhatsNewDocument, ElevenButtonsJumpToHeadingsAndFourteenAnchorsHaveNone)
{
    const QStringList anchors = WhatsNewDocument::Anchors();
    // Compares the whole list in order, 25 names, so adding, removing or moving an anchor in the
    // document needs the same change here.
    EXPECT_EQ(anchors,
              QStringList({"SecOverview", "SecWhatsNew", "SecFeatures", "SecWeatherData", "SecAstro", "SecUI",
                           "SecRestApiFeature", "SecPlatform", "SecTechStack", "SecFrameworks", "SecLibraries",
                           "SecPackages", "SecArchitecture", "SecProjects", "SecWidgets", "SecConfiguration",
                           "SecThirdPartyApis", "SecOpenMeteo", "SecSunriseSunset", "SecAtmospore", "SecNominatim",
                           "SecApiDocs", "SecRunning", "SecAbout", "SecLicense"}));

    const auto &blocks = WhatsNewDocument::Blocks();
    const auto &entries = blocks[1].Entries;
    ASSERT_EQ(blocks[1].Kind, "contents");
    // Stops the test on a wrong count, because the loop below indexes eleven entries without a
    // check of its own.
    ASSERT_EQ(entries.size(), 11);
    const char *texts[] = {"•   Overview", "•   What's New in 1.2.0", "•   Features", "•   Technology Stack",
                           "•   Architecture", "•   Configuration", "•   Third-Party APIs", "•   API Documentation",
                           "•   Running", "•   About the Collaboration", "•   License"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(entries[i].Text, QString::fromUtf8(texts[i]));
        // An anchor without a block would come back as an empty block, so the Name comparison
        // catches a button that leads nowhere, and the Kind comparison one that leads to something
        // other than a heading.
        const WhatsNewBlock target = BlockNamed(entries[i].Anchor);
        EXPECT_EQ(target.Name, entries[i].Anchor);
        EXPECT_EQ(target.Kind, "heading") << texts[i];
    }
}

TEST(WhatsNewDocument, QuotedLinesAndTheTrueUnitCodes)
{
    // Searches the document as built without endpoints passed in; the texts hold bullets and
    // dashes outside ASCII, hence the conversion from UTF-8 before each search.
    const QString all = AllTexts(WhatsNewDocument::Blocks());
    for (const char *line : {"• Precipitation tracking — rain, snow, showers with dedicated view",
                             "Simple alive check returning { \"alive\": true }.",
                             "• 404 Not Found — Location not found",
                             "• DRM mode (Linux embedded): Launch with --drm flag",
                             "Tavelo Forecast is powered by four external APIs.",
                             "/pollen?latitude={lat}&longitude={lon}"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(line))) << line;
    // The stack this build is made of, and no other.
    for (const char *name : {"C++20", "Qt 6", "libcurl", "nlohmann::json", "pugixml", "cpp-httplib", "OpenSSL",
                             "GoogleTest"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name;
    // The search is case-sensitive and also matches inside longer words, so new document text must
    // not contain these strings even by accident.
    for (const char *name : {"Avalonia", "SkiaSharp", "Serilog", "System.Reactive", "LiveCharts", "source-generated", "AOT", "http://www"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(name))) << name;

    // The preferences table: row by row, the codes the preferences file holds.
    const WhatsNewBlock table = [] {
        // The table has no name to look up, so its column widths identify it. Changing them in the
        // document makes this return an empty block, and the Kind check below then stops the test.
        for (const auto &block : WhatsNewDocument::Blocks())
            if (block.Kind == "table" && block.Columns == "240, 130, 130, *")
                return block;
        return WhatsNewBlock();
    }();
    ASSERT_EQ(table.Kind, "table");
    // Fifteen automatic rows are the header, row 0, and fourteen preferences; this is why row 14
    // counts as the last one in the margin check.
    EXPECT_EQ(table.Rows.count("Auto"), 15);
    auto row = [&](int r) {
        // Starts with four empty cells and fills them by column, so a missing cell shows as an
        // empty string in its place instead of shifting the others.
        QStringList cells(4);
        for (const auto &cell : table.Cells)
            if (cell.Row == r)
                cells[cell.Column] = cell.Text;
        return cells;
    };
    EXPECT_EQ(row(0), QStringList({"Property", "Type", "Default", "Description"}));
    EXPECT_EQ(row(9), QStringList({"selected_barometer_unit", "int", "0", "0=inHg, 1=mmHg, 2=hPa"}));
    EXPECT_EQ(row(10), QStringList({"selected_wind_speed_unit", "int", "0", "0=mph, 1=ft/s, 2=m/s, 3=km/h, 4=knots"}));
    EXPECT_EQ(row(14), QStringList({"current_location", "object", "Shepherdstown", "Currently selected location"}));
    // Gaps: 8 right of every column but the last, 6 under the header, 4 under a row, none under the last.
    for (const auto &cell : table.Cells) {
        // Margins run left, top, right, bottom. A cell in row 3, column 1 gets 0, 0, 8, 4, and the
        // last cell of the last row gets four zeros.
        const double right = cell.Column == 3 ? 0 : 8;
        const double bottom = cell.Row == 0 ? 6 : cell.Row == 14 ? 0 : 4;
        EXPECT_EQ(cell.Margin, QList<double>({0.0, 0.0, right, bottom})) << cell.Row;
    }
    EXPECT_EQ(BlockNamed("SecOpenMeteo").Kind, "card");
    EXPECT_EQ(BlockNamed("SecNominatim").Margin, QList<double>({0.0, 0.0, 0.0, 20.0}));
}

// The expected texts are built from the same endpoints that are handed to the document, so a host
// written firmly into a card passes with the defaults but fails with the custom set.
TEST(WhatsNewDocument, ServiceCardsNameTheHostsTheProvidersCall)
{
    using Corvanel::Platform::ServiceEndpoints;
    using Corvanel::Platform::ServiceId;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("endpoints.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The entries mix both accepted forms, a plain URL and an object with scheme, host and port,
    // and include an IPv6 host in brackets.
    file.write(R"({"forecast": "http://127.0.0.1:8080", "airQuality": {"scheme": "http", "host": "localhost", "port": 8081},
                  "archive": "http://127.0.0.1:8082", "sunMoon": "http://localhost:8083",
                  "pollen": "https://pollen.test", "addressSearch": "http://[::1]:8085"})");
    // Closing flushes the buffered text to disk; Load opens the file by name and could otherwise
    // find it empty or cut short.
    file.close();
    const ServiceEndpoints custom = ServiceEndpoints::Load(file.fileName());
    // Confirms that the object form and the bracketed host were really read before the cards are
    // compared against them.
    ASSERT_EQ(custom.BaseUrl(ServiceId::AirQuality), QStringLiteral("http://localhost:8081"));
    ASSERT_EQ(custom.BaseUrl(ServiceId::AddressSearch), QStringLiteral("http://[::1]:8085"));

    for (const ServiceEndpoints &endpoints : {ServiceEndpoints::Defaults(), custom}) {
        const auto at = [&](ServiceId id) { return endpoints.BaseUrl(id); };
        // The forecast URL in the trace tells which of the two endpoint sets a failure belongs to.
        SCOPED_TRACE(at(ServiceId::Forecast).toStdString());
        const WhatsNewBlocks blocks = WhatsNewDocument::Blocks(endpoints);
        struct Card
        {
            const char *name;
            QString address;
            QString firstEntries;  // the entries that name a host, joined by a line end
        };
        const Card cards[] = {
            {"SecOpenMeteo", at(ServiceId::Forecast) + "  |  " + at(ServiceId::AirQuality),
             "• Weather: " + at(ServiceId::Forecast) + "/v1/forecast?latitude={lat}&longitude={lon}\n"
                 + "• Air Quality: " + at(ServiceId::AirQuality) + "/v1/air-quality?latitude={lat}&longitude={lon}\n"
                 + "• Historical (yesterday): " + at(ServiceId::Archive) + "/v1/archive"},
            {"SecSunriseSunset", at(ServiceId::SunMoon),
             "• Endpoint: " + at(ServiceId::SunMoon) + "/json?lat={lat}&lng={lon}"},
            {"SecAtmospore", at(ServiceId::Pollen),
             "• Endpoint: " + at(ServiceId::Pollen) + "/pollen?latitude={lat}&longitude={lon}"},
            {"SecNominatim", at(ServiceId::AddressSearch),
             "• Endpoint: " + at(ServiceId::AddressSearch) + "/search?format=json&addressdetails=1&q={query}"},
        };
        for (const Card &card : cards) {
            // The blocks must be passed in here; the default argument would search the document
            // made without these endpoints.
            const WhatsNewBlock block = BlockNamed(card.name, blocks);
            EXPECT_EQ(block.Address, card.address) << card.name;
            const QStringList entries = block.Lines;
            // The number of expected lines follows from the text: two line ends mean three lines
            // for SecOpenMeteo, and none means one line for the other cards. Only that many
            // leading lines are compared, though each card must have three in total.
            const qsizetype named = card.firstEntries.count('\n') + 1;
            EXPECT_EQ(entries.mid(0, named).join('\n'), card.firstEntries) << card.name;
            EXPECT_EQ(entries.size(), 3) << card.name;
        }
        const QString all = AllTexts(blocks);
        // Looks for the tail of a host placeholder only, since braces such as {lat} and {query}
        // belong in the finished text.
        EXPECT_FALSE(all.contains("host}")) << "a placeholder is left";
        EXPECT_TRUE(all.contains("Licensed under the MIT License."));
        if (&endpoints != &custom)
            continue;
        for (ServiceId id : {ServiceId::Forecast, ServiceId::AirQuality, ServiceId::Archive, ServiceId::SunMoon,
                             ServiceId::Pollen, ServiceId::AddressSearch})
            EXPECT_FALSE(all.contains(ServiceEndpoints::Default(id).Host)) << ServiceEndpoints::Default(id).Host.toStdString();
    }
}

} // namespace
