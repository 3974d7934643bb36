// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;
using Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;

namespace {

// Runs GetDwdAlertsAsync against canned HTTP answers and checks three things for a call: the URL
// requested, the value returned and the rows logged. Clients come from the support helpers or from
// AnsweringWithType, which adds a chosen Content-Type. A recorder keeps the request and the
// fixture's logger keeps the rows. The first test also passes the answer on to the merged alert
// model, so the way from raw bytes to severity texts is covered.
const QByteArray Warnings = R"({"time":1719835200000,"warnings":{"1":{"a":{"headline":"Frost","level":1}},
    "2":{"b":{"headline":"Sturm","level":3}}}})";

// Builds a client that answers 200 with the given body and Content-Type. The recorder is an
// out-parameter: it is replaced by the new recording transport that wraps the fixed answer, so
// after the call it refers to the transport this client uses.
std::shared_ptr<Platform::HttpClient> AnsweringWithType(const QByteArray &body, const QString &contentType,
                                                        std::shared_ptr<Platform::RecordingTransport> &recorder)
{
    recorder = std::make_shared<Platform::RecordingTransport>(std::make_shared<Platform::FixedResponseTransport>(
        Platform::FixedResponseTransport::Response{200, body, {{"Content-Type", contentType}}, std::nullopt}));
    return std::make_shared<Platform::HttpClient>(recorder);
}

class DwdAlertsTest : public AlertServiceFixture
{
};

TEST_F(DwdAlertsTest, EveryPointGetsTheSameFileAndTheSameItems)
{
    std::vector<QStringList> headlines;
    // The two points share one URL, because the coordinates reach the log row but not the request.
    for (const auto &[latitude, longitude] : {std::pair{"52.52", "13.40"}, std::pair{"48.14", "11.58"}}) {
        const auto answer = Service(AnsweringWith(200, Warnings)).GetDwdAlertsAsync(latitude, longitude);
        ASSERT_TRUE(answer);
        EXPECT_EQ(OnlyRequest().Url, QStringLiteral("https://dwd.test/DWD/warnungen/warnapp/json/warnings.json"));
        EXPECT_EQ(Lines(), QStringList{QStringLiteral("Debug: Fetching DWD weather warnings for (%1, %2)")
                                           .arg(QString::fromLatin1(latitude), QString::fromLatin1(longitude))});
        // The answer is passed in the DWD place and the six other sources are null, so the alerts
        // below can come from DWD alone.
        const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &*answer,
                                                     latitude, longitude);
        QStringList texts;
        // Headline and severity are joined so that one comparison covers both: level 1 gives
        // "Frost/Minor" and level 3 gives "Sturm/Severe".
        for (const auto &item : merged.Alerts)
            texts << item.Headline + u'/' + item.Severity;
        headlines.push_back(texts);
    }
    EXPECT_EQ(headlines[0], (QStringList{"Frost/Minor", "Sturm/Severe"}));
    EXPECT_EQ(headlines[1], headlines[0]);
}

TEST_F(DwdAlertsTest, EveryFailureIsOneErrorRow)
{
    const QString fetching = "Debug: Fetching DWD weather warnings for (52.52, 13.40)";
    const QString failed = "Error: Error fetching DWD alerts for (52.52, 13.40) [exception]";
    // A bad status, a failed request, a level sent as a string and a script call wrapped around
    // the JSON each end in the error row. The body "null" is valid JSON without a value, so it
    // returns nothing but logs no error.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QStringList> cases[] = {
        {AnsweringWith(503, Warnings), {fetching, failed}},
        {Failing(HttpFailureKind::RequestFailed), {fetching, failed}},
        {AnsweringWith(200, R"({"warnings":{"1":{"a":{"level":"2"}}}})"), {fetching, failed}},
        {AnsweringWith(200, "warnWetter.loadWarnings(" + Warnings + ");"), {fetching, failed}},
        {AnsweringWith(200, "null"), {fetching}},
    };
    for (const auto &[http, lines] : cases) {
        EXPECT_FALSE(Service(http).GetDwdAlertsAsync("52.52", "13.40"));
        EXPECT_EQ(Lines(), lines);
    }
    // The token is cancelled before the call starts, yet the fetching row is still expected: it is
    // written before the cancellation takes effect.
    EXPECT_FALSE(Service(AnsweringWith(200, Warnings)).GetDwdAlertsAsync("52.52", "13.40", Platform::CancellationToken::Cancelled()));
    EXPECT_EQ(Lines(), (QStringList{fetching, failed}));
}

TEST_F(DwdAlertsTest, BodyIsDecodedByTheDeclaredCharacterSet)
{
    // The byte F6 is "ö" in ISO-8859-1. The hex escape ends there because the following "h" is not
    // a hex digit; a letter from a to f would be drawn into it.
    const QByteArray latin1 = "{\"warnings\":{\"1\":{\"a\":{\"headline\":\"Frost in H\xF6henlagen\"}}}}";
    // The same text in UTF-8, where the one byte F6 becomes the two bytes C3 B6.
    const QByteArray utf8 = QString::fromLatin1(latin1).toUtf8();
    // The rows vary the header's spelling as well as the set: the parameter name in capitals, a
    // quoted value and no space after the semicolon. Without a charset, or with an empty header,
    // the body is read as UTF-8.
    const struct
    {
        QByteArray Body;
        const char *ContentType;
    } decoded[] = {{latin1, "application/json; charset=ISO-8859-1"},
                   {latin1, "application/json;CHARSET=\"windows-1252\""},
                   {utf8, "application/json; charset=utf-8"},
                   {utf8, "application/json"},
                   {utf8, ""}};
    for (const auto &c : decoded) {
        // The service is built directly here instead of through Service(), so the log is cleared
        // by hand before each call.
        Logger->Clear();
        const auto answer = Weather::Services::WeatherAlertService(AnsweringWithType(c.Body, c.ContentType, Recorder),
                                                                   Logger, TestEndpoints())
                                .GetDwdAlertsAsync("52.52", "13.40");
        ASSERT_TRUE(answer && answer->Warnings) << c.ContentType;
        const auto &warning = answer->Warnings->Entries().front().second->Entries().front().second;
        EXPECT_EQ(warning->Headline, QStringLiteral("Frost in H\u00F6henlagen")) << c.ContentType;
    }
    Logger->Clear();
    // An unknown character set fails the call. There is no fallback to UTF-8, although this body
    // would decode correctly as such.
    EXPECT_FALSE(Weather::Services::WeatherAlertService(
                     AnsweringWithType(utf8, "application/json; charset=x-no-such-set", Recorder), Logger, TestEndpoints())
                     .GetDwdAlertsAsync("52.52", "13.40"));
    EXPECT_EQ(Lines().last(), QStringLiteral("Error: Error fetching DWD alerts for (52.52, 13.40) [exception]"));
}

} // namespace
