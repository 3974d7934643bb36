// SPDX-License-Identifier: MIT
// The merge over real service answers: groups in the fixed service order, sources listed by the
// shared rule.
#include "alerts/Helpers/Services/WeatherAlertAnswers.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Bom/BomAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"

#include "platform/Json/JsonContractReader.h"
#include "platform/Xml/XmlContractReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;
using namespace Corvanel::Weather::Models::Services::WeatherAlert;
using Corvanel::Platform::ReadJsonContract;
using Corvanel::Weather::Helpers::Services::WeatherAlertAnswers;

namespace {

// Gives null when the reader returns no answer. Callers assert on the pointer first, because the
// merge takes a null pointer for a service without an answer and the test would go on with less
// data than it means to check.
template <class T>
std::shared_ptr<T> Read(const char *json)
{
    auto answer = ReadJsonContract<T>(json);
    return answer ? std::make_shared<T>(std::move(*answer)) : nullptr;
}

// A later quake than the DWD warning: the merge still lists it first.
constexpr const char *EmscTwoQuakes = R"({"type": "FeatureCollection", "features": [
    {"id": "q1", "properties": {"mag": 4.5, "flynn_region": "GREECE", "time": "2024-05-01T12:00:00Z"}},
    {"id": "q2", "properties": {"mag": 3.1, "flynn_region": "ITALY", "time": "2024-05-01T11:00:00Z"}}]})";
// Two ways for an entry to lack its properties: the member is left out, or it is an explicit null.
// Both entries are skipped by the merge.
constexpr const char *EmscNoProperties = R"({"features": [{"id": "q1"}, {"id": "q2", "properties": null}]})";
// Unlike the answer above, whose entries are all skipped, this one has no entries to begin with.
// The two differ in whether the source is listed.
constexpr const char *EmscNoFeatures = R"({"features": []})";
// Counted in milliseconds since 1970, start is 2024-05-01T08:00:00Z, three hours before the
// earlier of the two quakes. An oldest-first sort would put this warning at the top.
constexpr const char *DwdOneStorm = R"({"time": 1714550400000, "warnings": {"105": {"0":
    {"event": "STURMBÖEN", "level": 2, "start": 1714550400000, "regionName": "Berlin"}}}})";

// One entry per service, each listed with a time earlier than the service before it.
constexpr const char *MeteoalarmOne = R"({"country": "FR", "alerts": [
    {"id": "m1", "awareness_level": 2, "onset": "2024-05-01T18:00:00Z"}]})";
constexpr const char *NwsOne = R"({"features": [{"properties": {"id": "n1", "onset": "2024-05-01T17:00:00Z"}}]})";
constexpr const char *GdacsOne = R"({"features": [{"properties": {"eventid": "7", "alertlevel": "Orange",
    "fromdate": "2024-05-01T16:00:00"}}]})";
constexpr const char *BomOne = R"({"warnings": [{"id": "b1", "issue_time": "2024-05-01T14:00:00Z"}]})";
// The inner xmlns changes the default namespace, so capAlert and everything in it belong to the
// CAP namespace, while feed, entry and the outer id stay in Atom's. Dropping it would move the
// alert's elements into the Atom namespace, where they are different names to the reader.
constexpr const char *CanadaOne = R"(<feed xmlns="http://www.w3.org/2005/Atom"><entry><id>e1</id>
    <capAlert xmlns="urn:oasis:names:tc:emergency:cap:1.2"><identifier>e1</identifier>
    <sent>2024-05-01T15:00:00Z</sent><info><event>rainfall</event></info></capAlert></entry></feed>)";

// Uses one answer from each service, with two entries for EMSC, to check the order of the sources
// and of the items separately.
TEST(AlertMerge, AllSevenAnswersInTheFixedServiceOrder)
{
    const auto meteoalarm = Read<Meteoalarm::MeteoalarmResponse>(MeteoalarmOne);
    const auto nws = Read<Nws::NwsAlertsResponse>(NwsOne);
    const auto gdacs = Read<Gdacs::GdacsResponse>(GdacsOne);
    // The XML reader returns the record itself and not something that can be empty, so canada is
    // passed by address and has no part in the null check below.
    const auto canada = Corvanel::Platform::ReadXmlContract<EnvironmentCanada::EnvironmentCanadaResponse>(
        QByteArray(CanadaOne));
    const auto bom = Read<Bom::BomAlertsResponse>(BomOne);
    const auto emsc = Read<Emsc::EmscResponse>(EmscTwoQuakes);
    const auto dwd = Read<Dwd::DwdAlertsResponse>(DwdOneStorm);
    ASSERT_TRUE(meteoalarm && nws && gdacs && bom && emsc && dwd);

    // The answers go in as plain pointers in a fixed parameter order. The shared pointers and
    // canada stay in scope for the rest of the test and keep the records alive.
    const CombinedWeatherAlertInformation merged(meteoalarm.get(), nws.get(), gdacs.get(), &canada, bom.get(),
                                                 emsc.get(), dwd.get(), QStringLiteral("48.85"),
                                                 QStringLiteral("2.35"));
    const QStringList order{QStringLiteral("Meteoalarm"), QStringLiteral("NWS"), QStringLiteral("GDACS"),
                            QStringLiteral("Environment Canada"), QStringLiteral("BOM Australia"),
                            QStringLiteral("EMSC"), QStringLiteral("DWD")};
    EXPECT_EQ(merged.DataSources, order);
    QStringList itemSources;
    for (const auto &item : merged.Alerts)
        itemSources << item.Source;
    // Items carry their source one by one, while DataSources names it once. In order, EMSC is at
    // index 5 and DWD at 6, so inserting at 6 puts the second EMSC next to the first and moves DWD
    // to 7, eight items in all.
    QStringList expected = order;
    expected.insert(6, QStringLiteral("EMSC")); // two quakes
    EXPECT_EQ(itemSources, expected);
    // Comes from the country of the Meteoalarm answer, not from the coordinates.
    EXPECT_EQ(merged.RegionCode, QStringLiteral("FR"));
}

// Within a group the answer's own order stays as well: q1 at 12:00 comes before q2 at 11:00, and
// the DWD warning follows both although it starts earlier.
TEST(AlertMerge, GroupsFollowTheServiceOrderNotTheirTimes)
{
    const auto emsc = Read<Emsc::EmscResponse>(EmscTwoQuakes);
    const auto dwd = Read<Dwd::DwdAlertsResponse>(DwdOneStorm);
    ASSERT_TRUE(emsc && dwd);
    const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, emsc.get(), dwd.get(),
                                                 QStringLiteral("52.52"), QStringLiteral("13.40"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(merged.DataSources, (QStringList{QStringLiteral("EMSC"), QStringLiteral("DWD")}));
    // Two quakes and one warning. The assertion guards the indexing below.
    ASSERT_EQ(merged.Alerts.size(), 3u);
    EXPECT_EQ(merged.Alerts[0].Source, QStringLiteral("EMSC"));
    EXPECT_EQ(merged.Alerts[0].Id, QStringLiteral("q1"));
    EXPECT_EQ(merged.Alerts[1].Id, QStringLiteral("q2"));
    EXPECT_EQ(merged.Alerts[2].Source, QStringLiteral("DWD"));
    EXPECT_TRUE(merged.RegionCode.isNull()); // only Meteoalarm gives one
}

// What counts for the source list is that the answer had entries, not that any of them became an
// item.
TEST(AlertMerge, AnswerWhoseEntriesAreAllSkippedIsStillASource)
{
    const auto emsc = Read<Emsc::EmscResponse>(EmscNoProperties);
    ASSERT_TRUE(emsc);
    const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, emsc.get(), nullptr,
                                                 QString(), QString());
    EXPECT_EQ(merged.DataSources, QStringList{QStringLiteral("EMSC")});
    EXPECT_TRUE(merged.Alerts.empty());
}

// Goes through WeatherAlertAnswers with only Emsc set. An answer that was received but is empty
// still yields a record with its coordinates, though it names no source.
TEST(AlertMerge, AnswerWithoutEntriesStillMakesARecord)
{
    WeatherAlertAnswers answers;
    answers.Emsc = Read<Emsc::EmscResponse>(EmscNoFeatures);
    ASSERT_TRUE(answers.Emsc);
    const auto merged = answers.Merge(QStringLiteral("35.68"), QStringLiteral("139.69"));
    // The merge can also yield nothing, so this comes before the record is dereferenced.
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->Alerts.empty());
    EXPECT_TRUE(merged->DataSources.isEmpty());
    EXPECT_EQ(merged->Latitude, 35.68);
}

} // namespace
