// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/AlertServiceSelection.h"
#include "alerts/Helpers/Services/WeatherAlertAnswers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Corvanel::Weather::Helpers::Services;

namespace {

// Which services one query asks, as one text: "NWS", "EC:qc", "BOM:nsw", "Meteoalarm+DWD", "".
QString Asked(const AlertServiceSelection &s)
{
    // The order of these checks is the order in the text, so Berlin, which asks two services,
    // reads "Meteoalarm+DWD" and not the reverse. A selection that asks nobody joins an empty list
    // into an empty text.
    QStringList parts;
    if (s.Nws)
        parts << QStringLiteral("NWS");
    if (s.EnvironmentCanada())
        parts << QStringLiteral("EC:") + s.ProvinceCode;
    if (s.Meteoalarm)
        parts << QStringLiteral("Meteoalarm");
    if (s.Dwd)
        parts << QStringLiteral("DWD");
    if (s.Bom())
        parts << QStringLiteral("BOM:") + s.StateCode;
    return parts.join(u'+');
}

// A null text stands for a code the caller left out, which lets the code be derived from the
// coordinates. Empty is not null and counts as a given code. The == of QString calls the two
// equal, so code that must tell them apart has to use isNull().
const QString NotGiven;
const QString Empty = QStringLiteral("");

TEST(AlertServiceSelection, RegionalServicesByRegionAndCode)
{
    struct Case
    {
        const char *name;
        double latitude, longitude;
        QString province, state;
        WeatherRegion region;
        QString asked;
        std::vector<QString> notes;
    };
    const QString us = QStringLiteral("Querying NWS for United States location");
    const QString ca = QStringLiteral("Querying Environment Canada for Canadian location");
    const QString eu = QStringLiteral("Querying Meteoalarm for European location");
    const QString de = QStringLiteral("Querying DWD for German location");
    const QString au = QStringLiteral("Querying BOM for Australian location");
    const QString other = QStringLiteral("Location outside primary service regions, querying global services only");
    const QString qc = QStringLiteral("qc");
    const QString vic = QStringLiteral("vic");
    // Toronto shows the three paths of a code: left out it is derived as "on", given as "qc" it
    // wins over the coordinates, and given empty it leaves nobody to ask. The region and its note
    // stay the same in all three, so a note does not prove that a service is asked.
    const std::vector<Case> cases{
        {"New York", 40.71, -74.01, NotGiven, NotGiven, WeatherRegion::UnitedStates, "NWS", {us}},
        {"New York, codes ignored", 40.71, -74.01, qc, vic, WeatherRegion::UnitedStates, "NWS", {us}},
        {"Toronto, derived", 43.65, -79.38, NotGiven, NotGiven, WeatherRegion::Canada, "EC:on", {ca}},
        {"Toronto, the given code wins", 43.65, -79.38, qc, NotGiven, WeatherRegion::Canada, "EC:qc", {ca}},
        {"Toronto, an empty code asks nobody", 43.65, -79.38, Empty, NotGiven, WeatherRegion::Canada, "", {ca}},
        {"Seattle, no province box", 47.61, -122.33, NotGiven, NotGiven, WeatherRegion::Canada, "", {ca}},
        {"Toronto, a state code ignored", 43.65, -79.38, NotGiven, vic, WeatherRegion::Canada, "EC:on", {ca}},
        {"Berlin", 52.52, 13.40, NotGiven, NotGiven, WeatherRegion::Europe, "Meteoalarm+DWD", {eu, de}},
        {"Paris, codes ignored", 48.86, 2.35, qc, vic, WeatherRegion::Europe, "Meteoalarm", {eu}},
        {"Sydney, derived", -33.87, 151.21, NotGiven, NotGiven, WeatherRegion::Australia, "BOM:nsw", {au}},
        {"Sydney, the given code wins", -33.87, 151.21, qc, vic, WeatherRegion::Australia, "BOM:vic", {au}},
        {"Sydney, an empty code asks nobody", -33.87, 151.21, NotGiven, Empty, WeatherRegion::Australia, "", {au}},
        {"Tokyo", 35.68, 139.69, qc, vic, WeatherRegion::Other, "", {other}},
    };
    for (const auto &c : cases) {
        // Names the row in a failure message. The checks below are EXPECTs, so one bad row does
        // not hide the rows after it.
        SCOPED_TRACE(c.name);
        const auto selection = AlertServiceSelection::For(c.latitude, c.longitude, c.province, c.state);
        EXPECT_EQ(selection.Region, c.region);
        EXPECT_EQ(Asked(selection), c.asked);
        // Compares whole lists, so the order of notes counts: Berlin must give the European note
        // before the German one.
        EXPECT_EQ(selection.Notes, c.notes);
    }
}

TEST(WeatherAlertAnswers, NoAnswerAtAllMakesNoRecord)
{
    // Nothing is set here, so every answer is absent. Merge must then give no result even though
    // the coordinates are good ones.
    const WeatherAlertAnswers answers;
    EXPECT_TRUE(answers.AllAbsent());
    EXPECT_FALSE(answers.Merge(QStringLiteral("35.68"), QStringLiteral("139.69")));
}

} // namespace
