// SPDX-License-Identifier: MIT
#include "app/Views/WhatsNewDocument.h"

#include "platform/Endpoints/ServiceEndpoints.h"


namespace Corvanel::Weather::Views {

// Lays out the what's-new page as a flat, ordered list of plain data blocks, with no drawing code
// of its own. Small helpers each make one kind of block with its margins, and Build() chains them
// section by section into the document. Blocks(endpoints) runs Build() afresh for the given
// service addresses, while Blocks() runs it once for the default ones and keeps the result, which
// Anchors() then walks. Contents() feeds the block of jump buttons near the top, and its anchors
// are tied to the headings in Build() by equal strings alone, so an anchor has to be renamed in
// both places.
const QString WhatsNewDocument::Title = QStringLiteral("What's New in v1.2.0");

namespace {

using Lines = QStringList;
using Pairs = QList<std::pair<QString, QString>>;
using Sides = QList<double>;

// Names the order that a bare list of four numbers would hide: left, top, right, bottom. It also
// guarantees four entries, since Sides is an ordinary list that would accept a different length.
// M(12, 0, 0, 14) is a 12 indent with 14 below.
Sides M(double left, double top, double right, double bottom)
{
    return {left, top, right, bottom};
}

// Starting point of the other helpers: sets the kind and the margin and leaves the remaining
// fields at the defaults of WhatsNewBlock. The kind is the key by which the layout picks a
// component, and it is a plain string, so a misspelt one still compiles.
WhatsNewBlock Block(const char *kind, const Sides &margin)
{
    WhatsNewBlock block;
    // The kind is read as Latin-1, which the plain ASCII words used in this file satisfy.
    block.Kind = QString::fromLatin1(kind);
    block.Margin = margin;
    return block;
}

// Shared by headings, subheadings and paragraphs, which differ in their kind and default margin.
// The name is the block's anchor. An empty one means the block is no jump target, and Anchors()
// leaves it out.
WhatsNewBlock Text(const char *kind, const QString &text, const QString &name, const Sides &margin)
{
    WhatsNewBlock block = Block(kind, margin);
    block.Text = text;
    block.Name = name;
    return block;
}

// A heading that a contents button jumps to must pass the same name as its entry in Contents(). A
// caller that wants its own margin but no anchor passes {} for the name, as the table of contents
// heading does.
WhatsNewBlock Heading(const QString &text, const QString &name = {}, const Sides &margin = M(0, 0, 0, 12))
{
    return Text("heading", text, name, margin);
}

// Stands closer to what follows than a heading does, 6 below instead of 12. Its anchor, where it
// has one, is listed by Anchors() but has no button in Contents().
WhatsNewBlock SubHeading(const QString &text, const QString &name = {}, const Sides &margin = M(0, 0, 0, 6))
{
    return Text("subheading", text, name, margin);
}

// Takes no name, so a paragraph cannot be jumped to; the anchor belongs on the heading above it.
// The margin has no default because the gap below varies with what follows, from 4 between related
// lines to 20 before a rule.
WhatsNewBlock Paragraph(const QString &text, const Sides &margin)
{
    return Text("paragraph", text, {}, margin);
}

// The lines are stored as given, so each caller writes the bullet character into its text. The
// default leaves 14 below, for a list with another subheading after it. A list that ends a section
// passes 20 instead, which matches the 20 that Rule() leaves beneath itself.
WhatsNewBlock List(const Lines &lines, const Sides &margin = M(12, 0, 0, 14), double spacing = 4)
{
    WhatsNewBlock block = Block("list", margin);
    block.Lines = lines;
    block.Spacing = spacing;
    return block;
}

struct ItemsLook
{
    // Margin of the whole block, outside its entries. The list of fixes raises the bottom to 20
    // because a rule follows it.
    Sides Margin = M(12, 0, 0, 14);
    double Spacing = 4;
    // Applies to each description except the last one. The 20 on the left indents the text under
    // its title, and the 4 below parts it from the next title.
    Sides DescriptionMargin = M(20, 0, 0, 4);
    // Drops the gap below, so that the distance to the next block comes from the block's own
    // margin and is not added up twice. A caller that changes the indent must set it here as well
    // as in DescriptionMargin, or the last description stands out of line.
    Sides LastDescriptionMargin = M(20, 0, 0, 0);
    // Extra space for the titles from the second on. It is zero by default because the gap under
    // each description already separates the entries; the looks that set that gap to zero put a
    // top margin here instead.
    Sides LaterTitleMargin = M(0, 0, 0, 0);
};

// Turns title and description pairs into entries whose margins depend on their position. The four
// projects, with a LaterTitleMargin of 4 on top, give the first title no margin and the other
// three a top margin of 4. An empty list of pairs gives a block without entries.
WhatsNewBlock Items(const Pairs &pairs, const ItemsLook &look)
{
    WhatsNewBlock block = Block("items", look.Margin);
    // The spacing is stored on the block and again in each entry below, so both must come from the
    // same look.
    block.Spacing = look.Spacing;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // With a single pair, the entry is first and last at once: its title gets the zero margin
        // and its description the LastDescriptionMargin.
        const bool last = i + 1 == pairs.size();
        // The values are matched to the entry's fields by position. The two margins have the same
        // type, title first and description second, so swapping them would compile and just
        // misplace the text.
        block.Items.append({pairs[i].first, pairs[i].second, i == 0 ? M(0, 0, 0, 0) : look.LaterTitleMargin,
                            last ? look.LastDescriptionMargin : look.DescriptionMargin, look.Spacing});
    }
    return block;
}

// The divider between sections. Its default leaves 20 below and nothing above, so the gap above
// has to come from the bottom margin of the block before it. The rule after the contents buttons
// sets 20 on both sides, because the contents block has no margin.
WhatsNewBlock Rule(const Sides &margin = M(0, 0, 0, 20))
{
    return Block("rule", margin);
}

// A card holding a grid: a bold header row, a rule across, then one row per entry; the last
// column has no gap on its right and the last row none below.
WhatsNewBlock Table(const QString &columns, const Lines &header, const QList<Lines> &rows)
{
    // Each cell carries its own grid position, so the order of the cells in the list does not
    // decide where they land.
    WhatsNewBlock block = Block("table", M(0, 0, 0, 20));
    block.Padding = M(12, 12, 12, 12);
    // Column widths as one string, for example "240, 120, *" for two fixed columns and one that
    // takes the rest. It must name as many columns as the header has, which is not checked here.
    block.Columns = columns;
    // The header alone decides the number of columns; the entry rows are fitted to it below.
    const auto count = header.size();
    // Takes the row of the grid, not the index into rows. The two differ by 2 for entries, because
    // the header and the rule come first.
    auto cell = [&](const QString &text, int row, qsizetype column, bool bold, double bottom) {
        // With three columns, columns 0 and 1 keep a gap of 8 on their right and column 2 has
        // none, so the table ends flush with the card's padding.
        const bool lastColumn = column + 1 == count;
        block.Cells.append({text, row, static_cast<int>(column), bold, M(0, 0, lastColumn ? 0 : 8, bottom)});
    };
    // The header fills grid row 0 and leaves 6 below it, the same gap that the rule leaves on its
    // other side.
    for (qsizetype c = 0; c < count; ++c)
        cell(header[c], 0, c, true, 6);
    // The line has grid row 1 to itself, starts in column 0 and spans the full count, so it grows
    // with the header when a column is added.
    block.Rules.append({1, 0, static_cast<int>(count), M(0, 0, 0, 6)});
    // Entry r goes into grid row r + 2. The eleven packages therefore fill rows 2 to 12.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool lastRow = r + 1 == rows.size();
        // Runs over the header's columns, not the row's own cells. value() gives an empty string
        // past the end, so a row that is too short gets blank cells where indexing would fail, and
        // surplus cells in a row that is too long are dropped.
        for (qsizetype c = 0; c < count; ++c)
            cell(rows[r].value(c), static_cast<int>(r) + 2, c, false, lastRow ? 0 : 4);
    }
    QStringList definitions;
    // One definition per grid row, with 2 added for the header and the rule. The count must agree
    // with the row numbers given to the cells: eleven entries need thirteen times "Auto".
    for (qsizetype r = 0; r < rows.size() + 2; ++r)
        definitions.append(QStringLiteral("Auto"));
    // Joined into one comma-separated string, the same form as the column widths.
    block.Rows = definitions.join(QStringLiteral(", "));
    return block;
}

// Describes one outside service. The name makes the card an anchor of its own, so it appears in
// Anchors() although no contents button leads to it. Address is display text and may hold more
// than one host, as on the Open-Meteo card, which joins two with a bar.
WhatsNewBlock Card(const QString &name, const QString &title, const QString &address, const QString &description,
                   const Lines &lines, const Sides &margin = M(0, 0, 0, 12))
{
    WhatsNewBlock block = Block("card", margin);
    block.Name = name;
    block.Padding = M(14, 12, 14, 12);
    block.Title = title;
    block.Address = address;
    block.Description = description;
    block.Lines = lines;
    return block;
}

// Puts the button list into the document itself, so the layout meets it as a block like the
// others. It takes the entries from Contents(), which keeps the buttons and the public list
// identical.
WhatsNewBlock ContentsBlock()
{
    WhatsNewBlock block = Block("contents", M(0, 0, 0, 0));
    block.Entries = WhatsNewDocument::Contents();
    return block;
}

// The port is fixed text here and does not come from the endpoints. It is repeated in the REST API
// feature list and in the use_backend_api row of the preferences table, so a new port means
// changing all three. The text ends with a full stop because the API section appends a further
// sentence to it.
const QString LocalApi = QStringLiteral(
    "The REST API is served on this machine only, over plain HTTP at http://localhost:37001, when it is "
    "enabled in the preferences.");

// The order of the appends is the order on the page. Sections close with a rule, except the
// licence, which ends the document. The endpoints are read just for the service cards, so two sets
// of endpoints give documents that differ in those texts alone, with the same blocks and anchors.
// Must not call Blocks() or Anchors(), since Blocks() runs this function while setting up its own
// static.
WhatsNewBlocks Build(const Platform::ServiceEndpoints &endpoints)
{
    WhatsNewBlocks d;

    // Table of contents.
    d << Heading(QStringLiteral("Table of Contents"), {}, M(0, 12, 0, 12)) << ContentsBlock() << Rule(M(0, 20, 0, 20));

    // Overview.
    d << Heading(QStringLiteral("Overview"), QStringLiteral("SecOverview"), M(0, 8, 0, 8))
      << Paragraph(QStringLiteral(
                       "Tavelo Forecast is a modern, cross-platform weather application written in C++20 on Qt 6, "
                       "designed for desktop and embedded systems, Raspberry Pi included. It offers real-time weather "
                       "data from Open-Meteo, astronomical information, air-quality monitoring and a comprehensive "
                       "REST API."),
                   M(0, 0, 0, 12))
      << Paragraph(QStringLiteral("Made by the Tavelo Forecast team at Corvanel, with design by Pellwick."),
                   M(0, 0, 0, 20))
      << Rule();

    // What's new.
    d << Heading(QStringLiteral("What's New in 1.2.0"), QStringLiteral("SecWhatsNew"))
      << SubHeading(QStringLiteral("Features"), {}, M(0, 0, 0, 8))
      << Items({{QStringLiteral("• New View: Pollen Data"),
                 QStringLiteral("Added pollen information from Atmospore API to help users track allergen levels and "
                                "plan outdoor activities")},
                {QStringLiteral("• New View: Precipitation"),
                 QStringLiteral("Comprehensive precipitation view displaying hourly and daily precipitation trends, "
                                "plus current totals for rain and snow")},
                {QStringLiteral("• Dashboard: UV Index Panel"),
                 QStringLiteral("Replaced the Precipitation Panel with a dedicated UV Index display for better sun "
                                "safety awareness")},
                {QStringLiteral("• Dashboard: Information Icons"),
                 QStringLiteral("Added helpful information tooltips for UV Index and Pressure (MSL) panels to educate "
                                "users about weather metrics")},
                {QStringLiteral("• Improved Weather Codes"),
                 QStringLiteral("Enhanced weather condition descriptions using NOAA WMO codes: WMO-4677 Code Table")},
                {QStringLiteral("• Performance Improvements"),
                 QStringLiteral("Multiple optimizations across the application for faster load times and smoother UI "
                                "interactions")}},
               {})
      << SubHeading(QStringLiteral("Fixes"), {}, M(0, 8, 0, 8))
      << Items({{QStringLiteral("• Location Data"),
                 QStringLiteral("Now properly handles missing values to avoid displaying floating commas in location "
                                "information")},
                {QStringLiteral("• Status Bar"),
                 QStringLiteral("City name alignment stays properly centered regardless of text length")},
                {QStringLiteral("• macOS"),
                 QStringLiteral("Fixed About Bar to correctly display 'Tavelo Forecast' branding")},
                {QStringLiteral("• Desktop Mode"),
                 QStringLiteral("Fixed issue where tooltips were not showing properly in Desktop Mode")}},
               {.Margin = M(12, 0, 0, 20)})
      << Rule();

    // Features.
    d << Heading(QStringLiteral("Features"), QStringLiteral("SecFeatures"))
      << SubHeading(QStringLiteral("Weather Data"), QStringLiteral("SecWeatherData"))
      << List({QStringLiteral("• Current conditions: temperature, humidity, pressure, wind"),
               QStringLiteral("• Hourly forecasts (up to 7 days)"), QStringLiteral("• Daily forecasts (up to 14 days)"),
               QStringLiteral("• Precipitation tracking — rain, snow, showers with dedicated view"),
               QStringLiteral("• Pollen data from Atmospore API for allergen tracking"),
               QStringLiteral("• UV Index monitoring for sun safety"),
               QStringLiteral("• Air quality index (AQI, PM2.5, PM10, NO₂, O₃, SO₂, CO)")})
      << SubHeading(QStringLiteral("Astronomical Information"), QStringLiteral("SecAstro"))
      << List({QStringLiteral("• Sun rise/set times with day length calculation"), QStringLiteral("• Golden Hour display"),
               QStringLiteral("• Moon phases with illumination percentage"), QStringLiteral("• Visual moon phase display"),
               QStringLiteral("• Powered by the sunrise and sunset service — no API key needed")})
      << SubHeading(QStringLiteral("User Interface"), QStringLiteral("SecUI"))
      << List({QStringLiteral("• Dark/Light themes with automatic switching"),
               QStringLiteral("• Touch-optimized for Raspberry Pi displays"),
               QStringLiteral("• Responsive design (1120x700 minimum, 1280x800 reference)"),
               QStringLiteral("• Real-time data refresh (configurable intervals)"),
               QStringLiteral("• Multiple measurement units (Imperial/Metric)")})
      << SubHeading(QStringLiteral("REST API"), QStringLiteral("SecRestApiFeature"))
      << List({QStringLiteral("• Health check endpoints"), QStringLiteral("• Location update via HTTP"),
               QStringLiteral("• JSON responses written from contracts fixed at build time"),
               QStringLiteral("• Native C++ with no run-time code generation"),
               QStringLiteral("• Served on this machine over plain HTTP at port 37001 when enabled in preferences")})
      << SubHeading(QStringLiteral("Platform Support"), QStringLiteral("SecPlatform"))
      << List({QStringLiteral("• Windows — x64, ARM64"),
               QStringLiteral("• macOS — Universal binaries (Intel and Apple Silicon)"),
               QStringLiteral("• Linux — x64, ARM64 with DRM/Framebuffer support"),
               QStringLiteral("• Raspberry Pi — optimized for Pi 4+ with touchscreen support")},
              M(12, 0, 0, 20))
      << Rule();

    // Technology stack: what this build is made of.
    d << Heading(QStringLiteral("Technology Stack"), QStringLiteral("SecTechStack"))
      << SubHeading(QStringLiteral("Frameworks"), QStringLiteral("SecFrameworks"))
      << List({QStringLiteral("• C++20 — built with CMake and Ninja"),
               QStringLiteral("• Qt 6.4 (Quick, QML) — Cross-platform UI, desktop window and Linux framebuffer"),
               QStringLiteral("• cpp-httplib — the local REST API endpoints")})
      << SubHeading(QStringLiteral("Libraries"), QStringLiteral("SecLibraries"))
      << List({QStringLiteral("• libcurl — HTTP client for the weather services"),
               QStringLiteral("• nlohmann::json — JSON reading and writing"),
               QStringLiteral("• pugixml — XML feeds"),
               QStringLiteral("• OpenSSL — TLS and protection of the stored API key"),
               QStringLiteral("• GoogleTest and Google Benchmark — tests and performance figures")})
      << SubHeading(QStringLiteral("Key Libraries and Packages"), QStringLiteral("SecPackages"), M(0, 0, 0, 8))
      << Table(QStringLiteral("240, 120, *"),
               {QStringLiteral("Package"), QStringLiteral("Version"), QStringLiteral("Purpose")},
               {{QStringLiteral("Qt Base"), QStringLiteral("6.4"), QStringLiteral("Core and GUI classes")},
                {QStringLiteral("Qt Declarative"), QStringLiteral("6.4"), QStringLiteral("Qt Quick and QML for the views")},
                {QStringLiteral("Qt SVG"), QStringLiteral("6.4"), QStringLiteral("SVG rendering for icons and graphics")},
                {QStringLiteral("Qt Lottie"), QStringLiteral("6.4"), QStringLiteral("Lottie animation support")},
                {QStringLiteral("Qt Virtual Keyboard"), QStringLiteral("6.4"),
                 QStringLiteral("On-screen keyboard on Linux")},
                {QStringLiteral("libcurl"), QStringLiteral("7.88"), QStringLiteral("HTTP client for the web services")},
                {QStringLiteral("nlohmann::json"), QStringLiteral("3.11"), QStringLiteral("JSON contracts and settings")},
                {QStringLiteral("pugixml"), QStringLiteral("1.13"), QStringLiteral("XML reading")},
                {QStringLiteral("cpp-httplib"), QStringLiteral("0.11"), QStringLiteral("Local REST API server")},
                {QStringLiteral("OpenSSL"), QStringLiteral("3.0"), QStringLiteral("TLS and key encryption")},
                {QStringLiteral("GoogleTest"), QStringLiteral("1.12"), QStringLiteral("Unit and integration tests")}})
      << Rule();

    // Architecture.
    d << Heading(QStringLiteral("Architecture"), QStringLiteral("SecArchitecture"))
      << SubHeading(QStringLiteral("Projects"), QStringLiteral("SecProjects"))
      << Items({{QStringLiteral("Tavelo Forecast (Main Application)"),
                 QStringLiteral("Qt Quick views over MVVM view models, with a local REST API (cpp-httplib) hosted as a "
                                "background service.")},
                {QStringLiteral("Corvanel.Weather.Models (library of this build)"),
                 QStringLiteral("Data models for weather providers, forecasts, and astronomical data.")},
                {QStringLiteral("Corvanel.Weather.Helpers (library of this build)"),
                 QStringLiteral("Helper classes for data processing, unit conversion utilities, and AQI calculations.")},
                {QStringLiteral("Corvanel.Weather.Services (library of this build)"),
                 QStringLiteral("Service layer for weather data retrieval, HTTP client management, and response "
                                "caching.")}},
               {.Spacing = 6,
                .DescriptionMargin = M(12, 0, 0, 0),
                .LastDescriptionMargin = M(12, 0, 0, 0),
                .LaterTitleMargin = M(0, 4, 0, 0)})
      << SubHeading(QStringLiteral("Widgets"), QStringLiteral("SecWidgets"))
      << List({QStringLiteral("• Temperature — Current conditions with yesterday comparison"),
               QStringLiteral("• Humidity — Gauge visualization"),
               QStringLiteral("• Pressure — Barometric pressure with range indicator"),
               QStringLiteral("• Wind — Speed and direction with compass display"),
               QStringLiteral("• UV Index — Real-time UV index with sun safety guidance"),
               QStringLiteral("• Air Quality — AQI and pollutant breakdown"),
               QStringLiteral("• Sun/Moon — Sunrise/sunset arc with day length"),
               QStringLiteral("• Moon — Phase, illumination, moonrise/moonset, golden hour"),
               QStringLiteral("• Hourly Forecast — Scrollable hourly data (up to 7 days)"),
               QStringLiteral("• Daily Forecast — Scrollable daily data (up to 14 days)")},
              M(12, 0, 0, 20))
      << Rule();

    // Configuration: the codes are those the preferences file really holds.
    d << Heading(QStringLiteral("Configuration"), QStringLiteral("SecConfiguration"))
      << Paragraph(QStringLiteral("User preferences are stored in Settings/preferences.json, auto-generated on first run "
                                  "and updated as settings change."),
                   M(0, 0, 0, 10))
      << SubHeading(QStringLiteral("Preference Properties"), {}, M(0, 0, 0, 8))
      << Table(QStringLiteral("240, 130, 130, *"),
               {QStringLiteral("Property"), QStringLiteral("Type"), QStringLiteral("Default"), QStringLiteral("Description")},
               {{QStringLiteral("is_desktop_mode"), QStringLiteral("bool"), QStringLiteral("true"),
                 QStringLiteral("Desktop mode vs. embedded/kiosk")},
                {QStringLiteral("is_raspberry_pi"), QStringLiteral("bool"), QStringLiteral("false"),
                 QStringLiteral("Enables OSK, hides tooltips on Pi")},
                {QStringLiteral("use_backend_api"), QStringLiteral("bool"), QStringLiteral("false"),
                 QStringLiteral("Enable REST API service (port 37001)")},
                {QStringLiteral("selected_refresh_interval"), QStringLiteral("int"), QStringLiteral("15"),
                 QStringLiteral("Refresh interval in minutes")},
                {QStringLiteral("selected_temperature_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=Fahrenheit, 1=Celsius")},
                {QStringLiteral("selected_time_format_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=12-hour, 1=24-hour")},
                {QStringLiteral("selected_distance_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=Imperial, 1=Metric")},
                {QStringLiteral("selected_barometer_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=inHg, 1=mmHg, 2=hPa")},
                {QStringLiteral("selected_wind_speed_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=mph, 1=ft/s, 2=m/s, 3=km/h, 4=knots")},
                {QStringLiteral("selected_soil_moisture_unit"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("0=Percent, 1=Index")},
                {QStringLiteral("selected_window_style"), QStringLiteral("int"), QStringLiteral("0"),
                 QStringLiteral("Window style mode")},
                {QStringLiteral("atmospore_api_key"), QStringLiteral("string"), QStringLiteral("null"),
                 QStringLiteral("Atmospore API key (required for pollen)")},
                {QStringLiteral("current_location"), QStringLiteral("object"), QStringLiteral("Shepherdstown"),
                 QStringLiteral("Currently selected location")}})
      << Rule();

    // Outside services, at the addresses the providers really call.
    const auto at = [&endpoints](Platform::ServiceId id) { return endpoints.BaseUrl(id); };
    // Read once and used twice, in the card's address line and in its sample requests, so the two
    // cannot disagree. The paths appended below begin with a slash, so a base address that ended
    // in one would show a double slash.
    const QString forecast = at(Platform::ServiceId::Forecast);
    // Has its own service id although it shares a card with the forecast. The archive address, the
    // third on that card, is fetched in place because it appears once.
    const QString airQuality = at(Platform::ServiceId::AirQuality);
    const QString sunMoon = at(Platform::ServiceId::SunMoon);
    const QString pollen = at(Platform::ServiceId::Pollen);
    const QString addressSearch = at(Platform::ServiceId::AddressSearch);
    // The number in the opening sentence is plain text and has to follow the number of cards, four
    // at present. Placeholders such as {lat} are meant to be shown as they stand; the addresses
    // are joined by concatenation, so nothing fills them in. The last card widens its bottom
    // margin from 12 to 20 to clear the rule.
    d << Heading(QStringLiteral("Third-Party APIs"), QStringLiteral("SecThirdPartyApis"))
      << Paragraph(QStringLiteral("Tavelo Forecast is powered by four external APIs."), M(0, 0, 0, 16))
      << Card(QStringLiteral("SecOpenMeteo"), QStringLiteral("Open-Meteo"), forecast + QStringLiteral("  |  ") + airQuality,
              QStringLiteral("The primary weather data provider. Supplies current conditions, hourly forecasts (up to 7 "
                             "days), daily forecasts (up to 14 days), precipitation, soil moisture, and a dedicated air "
                             "quality endpoint covering AQI, PM2.5, PM10, NO₂, O₃, SO₂, and CO. Completely free and "
                             "open-source with no registration required."),
              {QStringLiteral("• Weather: ") + forecast + QStringLiteral("/v1/forecast?latitude={lat}&longitude={lon}"),
               QStringLiteral("• Air Quality: ") + airQuality
                   + QStringLiteral("/v1/air-quality?latitude={lat}&longitude={lon}"),
               QStringLiteral("• Historical (yesterday): ") + at(Platform::ServiceId::Archive)
                   + QStringLiteral("/v1/archive")})
      << Card(QStringLiteral("SecSunriseSunset"), QStringLiteral("Sunrise and Sunset Service"), sunMoon,
              QStringLiteral("Provides all astronomical data for the Sun/Moon and Moon widgets. Returns sunrise, sunset, "
                             "dawn, dusk, solar noon, day length, golden hour, moonrise, moonset, moon phase, and moon "
                             "illumination percentage for a given coordinate pair. Data is cached daily so the API is "
                             "only contacted once per day per location."),
              {QStringLiteral("• Endpoint: ") + sunMoon + QStringLiteral("/json?lat={lat}&lng={lon}"),
               QStringLiteral("• Cached daily to avoid unnecessary requests"),
               QStringLiteral("• Drives: Sunrise, Sunset, Day Length, Golden Hour, Moon Phase, Moonrise, Moonset, "
                              "Illumination")})
      << Card(QStringLiteral("SecAtmospore"), QStringLiteral("Atmospore"), pollen,
              QStringLiteral("Provides comprehensive pollen data for the Pollen view. Returns detailed allergen "
                             "information including tree, grass, and weed pollen levels to help users plan outdoor "
                             "activities and manage allergies. Requires an API key for access."),
              {QStringLiteral("• Endpoint: ") + pollen + QStringLiteral("/pollen?latitude={lat}&longitude={lon}"),
               QStringLiteral("• Used by: Pollen view for allergen tracking"),
               QStringLiteral("• Returns: Tree, grass, weed pollen levels and forecasts")})
      << Card(QStringLiteral("SecNominatim"), QStringLiteral("OpenStreetMap Nominatim"), addressSearch,
              QStringLiteral("Powers the location search in the Locations tab and the REST API location endpoint. "
                             "Accepts a free-form address, city name, ZIP code, or coordinates and returns structured "
                             "address results including city, state, county, country, and precise latitude/longitude "
                             "for use by the weather APIs."),
              {QStringLiteral("• Endpoint: ") + addressSearch
                   + QStringLiteral("/search?format=json&addressdetails=1&q={query}"),
               QStringLiteral("• Used by: Locations search, REST API /api/location endpoint"),
               QStringLiteral("• Returns: City, state, county, country, latitude, longitude")},
              M(0, 0, 0, 20))
      << Rule();

    // API documentation.
    d << Heading(QStringLiteral("API Documentation"), QStringLiteral("SecApiDocs"))
      << Paragraph(LocalApi + QStringLiteral(" Enable via Preferences → Use Backend API."), M(0, 0, 0, 12))
      << SubHeading(QStringLiteral("GET /api/health"), {}, M(0, 0, 0, 4))
      << Paragraph(QStringLiteral("Health check endpoint returning application metadata: status, name, version, and "
                                  "timestamp."),
                   M(12, 0, 0, 8))
      << SubHeading(QStringLiteral("GET /api/isalive"), {}, M(0, 0, 0, 4))
      << Paragraph(QStringLiteral("Simple alive check returning { \"alive\": true }."), M(12, 0, 0, 8))
      << SubHeading(QStringLiteral("GET /api/location?query={query}&country={country}"), {}, M(0, 0, 0, 4))
      << Paragraph(QStringLiteral("Update the current location using OpenStreetMap geocoding. Accepts an address, city, "
                                  "ZIP code, or coordinates."),
                   M(12, 0, 0, 4))
      << List({QStringLiteral("• 200 OK — Location updated successfully"), QStringLiteral("• 400 Bad Request — Invalid query"),
               QStringLiteral("• 404 Not Found — Location not found"),
               QStringLiteral("• 500 Internal Server Error — API failure")},
              M(12, 0, 0, 20), 3)
      << Rule();

    // Running.
    d << Heading(QStringLiteral("Running"), QStringLiteral("SecRunning"))
      << List({QStringLiteral("• Fullscreen/Kiosk: Set is_desktop_mode=false in preferences.json"),
               QStringLiteral("• DRM mode (Linux embedded): Launch with --drm flag"),
               QStringLiteral("• Raspberry Pi OSK: Set is_raspberry_pi=true in preferences.json")},
              M(12, 0, 0, 20), 3)
      << Rule();

    // About the collaboration.
    d << Heading(QStringLiteral("About the Collaboration"), QStringLiteral("SecAbout"))
      << Paragraph(QStringLiteral("Tavelo Forecast is a collaboration of Corvanel and Pellwick, built with C++ and Qt."),
                   M(0, 0, 0, 10))
      << Items({{QStringLiteral("Corvanel"),
                 QStringLiteral("Software engineering: weather data, cross-platform desktop and embedded applications.")},
                {QStringLiteral("Pellwick"),
                 QStringLiteral("A user-experience design agency: the look and the interaction of the application.")}},
               {.Spacing = 6,
                .DescriptionMargin = M(12, 0, 0, 0),
                .LastDescriptionMargin = M(12, 0, 0, 0),
                .LaterTitleMargin = M(0, 6, 0, 0)})
      << Rule();

    // Licence.
    d << Heading(QStringLiteral("License"), QStringLiteral("SecLicense"), M(0, 0, 0, 8))
      << Paragraph(QStringLiteral("Licensed under the MIT License."), M(0, 0, 0, 4))
      << Paragraph(QStringLiteral("Copyright © 2026 the Tavelo Forecast authors."), M(0, 0, 0, 24));
    return d;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. It does not touch the blocks, which lets Build() call it while the document is
// still being made.
const QList<WhatsNewDocument::ContentsEntry> &WhatsNewDocument::Contents()
{
    // The second string of each entry must equal the name of a heading in Build(). A mismatch
    // compiles and leaves a button that finds nothing to jump to. The entries follow the order of
    // the sections on the page. The version in the second label is also written in Title and in
    // that section's heading, so the three change together.
    static const QList<ContentsEntry> entries = {
        {QStringLiteral("•   Overview"), QStringLiteral("SecOverview")},
        {QStringLiteral("•   What's New in 1.2.0"), QStringLiteral("SecWhatsNew")},
        {QStringLiteral("•   Features"), QStringLiteral("SecFeatures")},
        {QStringLiteral("•   Technology Stack"), QStringLiteral("SecTechStack")},
        {QStringLiteral("•   Architecture"), QStringLiteral("SecArchitecture")},
        {QStringLiteral("•   Configuration"), QStringLiteral("SecConfiguration")},
        {QStringLiteral("•   Third-Party APIs"), QStringLiteral("SecThirdPartyApis")},
        {QStringLiteral("•   API Documentation"), QStringLiteral("SecApiDocs")},
        {QStringLiteral("•   Running"), QStringLiteral("SecRunning")},
        {QStringLiteral("•   About the Collaboration"), QStringLiteral("SecAbout")},
        {QStringLiteral("•   License"), QStringLiteral("SecLicense")},
    };
    return entries;
}

// Collects the names from the finished blocks, so a new named heading or card shows up here
// without further work. The default document serves for any endpoints, because the names do not
// depend on them. The result starts with SecOverview, as the heading of the contents has no name.
// A name used twice would be listed twice.
QStringList WhatsNewDocument::Anchors()
{
    QStringList names;
    // Blocks() returns a const reference, so the loop walks the kept document without copying or
    // detaching it.
    for (const auto &block : Blocks())
        if (!block.Name.isEmpty())
            names.append(block.Name);
    return names;
}

// Builds a new document on each call and hands it over by value; nothing is cached per set of
// endpoints. A caller that needs it repeatedly should keep the result. Addresses that change later
// do not reach a document already built.
WhatsNewBlocks WhatsNewDocument::Blocks(const Platform::ServiceEndpoints &endpoints)
{
    return Build(endpoints);
}

// For callers that do not depend on configured addresses, such as Anchors(). The reference stays
// valid for the life of the program.
const WhatsNewBlocks &WhatsNewDocument::Blocks()
{
    // The initialiser runs once, on the first call, even if several threads arrive together.
    // Reaching this function again from inside Build() would re-enter an initialisation still in
    // progress, which is undefined behaviour.
    static const WhatsNewBlocks blocks = Build(Platform::ServiceEndpoints::Defaults());
    return blocks;
}

// The values are written as alpha, red, green, blue, so both variants are fully opaque: black for
// dark and white for light.
QColor WhatsNewDocument::CardBackground(bool dark)
{
    return dark ? QColor::fromRgba(0xFF000000) : QColor::fromRgba(0xFFFFFFFF);
}

// An alpha of 0x99 is 153 of 255, or 60 percent. On the matching card background, white at 60
// percent over black comes out as grey 153, and black at 60 percent over white as grey 102.
// fromRgba() is needed for this, as the QColor constructor that takes a QRgb ignores the alpha and
// would give pure white or black.
QColor WhatsNewDocument::CardForeground(bool dark)
{
    return dark ? QColor::fromRgba(0x99FFFFFF) : QColor::fromRgba(0x99000000);
}

} // namespace Corvanel::Weather::Views
