// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Services/OpenMeteoService.h"

#include "platform/Http/HttpClient.h"
#include "platform/Threading/CancellationToken.h"

#include <functional>

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Services::OpenMeteoService;

namespace {

// Runs every OpenMeteoService operation against canned transports and checks the request it sends,
// the lines it logs and whether an answer comes back. Operations() is the shared table: each row
// pairs a call with its expected query and log words, and both the success test and the failure
// test walk through it, so a new row is covered by both. Service() connects a prepared environment
// to the fixture's Logger, which has to be cleared between cases because the checks count its
// records. Coordinates are text, and their trailing zeros must reach both the query and the log
// unchanged.
const QString Lat = QStringLiteral("39.43010");
const QString Lon = QStringLiteral("-77.80416");

// One row of the table. The rows are filled by position, so changing the order of the fields means
// changing every row.
struct Operation
{
    const char *Name;
    // Sends the operation; true when it yielded an answer.
    std::function<bool(const OpenMeteoService &, const Platform::CancellationToken &)> Send;
    // The forecast, archive and air-quality endpoints have different hosts in the test
    // environment, so the host shows which endpoint an operation picked.
    const char *Host;
    const char *Path;
    // Compared as a whole list: a missing, additional or reordered query parameter fails the test.
    QStringList Keys;
    // Runs parallel to Keys by index and must not be longer, since the check looks up the key at
    // the same position.
    QStringList Values; // expected values per key, every variable list in full and in order ("" = not checked)
    // The complete text of the only message that a successful call may log.
    const char *Debug;
    const char *Subject; // as in "OpenMeteo API returned X for <subject> at (...)"
    // Appended directly after the closing bracket of the coordinates, so a filled suffix starts
    // with a space. Operations without dates leave it empty.
    const char *Suffix;  // the further placeholders of every line
};

// Written out here, not taken from the service, so that a variable added, dropped or moved there
// is noticed. This list has 20 names.
const QString Hourly =
    QStringLiteral("temperature_2m,relative_humidity_2m,dew_point_2m,apparent_temperature,precipitation_probability,"
                   "precipitation,rain,showers,snowfall,snow_depth,weather_code,pressure_msl,surface_pressure,"
                   "cloud_cover,visibility,wind_speed_10m,wind_direction_10m,wind_gusts_10m,uv_index,is_day");
const QString Daily =
    QStringLiteral("temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,"
                   "sunshine_duration,rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,"
                   "precipitation_probability_max,wind_speed_10m_max,wind_gusts_10m_max,uv_index_max");
// The daily list without precipitation_probability_max and uv_index_max, which leaves 14 of its 16
// names.
const QString YesterdayDaily =
    QStringLiteral("temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,"
                   "sunshine_duration,rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,"
                   "wind_speed_10m_max,wind_gusts_10m_max");
const QString Current =
    QStringLiteral("temperature_2m,relative_humidity_2m,apparent_temperature,precipitation,rain,showers,snowfall,"
                   "weather_code,cloud_cover,pressure_msl,surface_pressure,wind_speed_10m,wind_direction_10m,"
                   "wind_gusts_10m,is_day");

std::vector<Operation> Operations()
{
    // Shared by the rows that put their own parameters after the timezone. The archive rows spell
    // out their keys because the two dates come before it.
    const QStringList forecastKeys{"latitude", "longitude", "timezone"};
    return {
        {"current", [](const OpenMeteoService &s, const auto &t) { return s.GetCurrentWeatherAsync(Lat, Lon, t).has_value(); },
         "forecast.test", "/v1/forecast", forecastKeys + QStringList{"current"}, {Lat, Lon, "auto", Current},
         "Fetching current weather for (39.43010, -77.80416)", "current weather", ""},
        {"hourly", [](const OpenMeteoService &s, const auto &t) { return s.GetHourlyForecastAsync(Lat, Lon, t).has_value(); },
         "forecast.test", "/v1/forecast", forecastKeys + QStringList{"hourly", "forecast_days"},
         {Lat, Lon, "auto", Hourly, "2"}, "Fetching hourly forecast for (39.43010, -77.80416)", "hourly forecast", ""},
        {"daily", [](const OpenMeteoService &s, const auto &t) { return s.GetDailyForecastAsync(Lat, Lon, 14, t).has_value(); },
         "forecast.test", "/v1/forecast", forecastKeys + QStringList{"daily", "forecast_days"},
         {Lat, Lon, "auto", Daily, "14"}, "Fetching 14-day forecast for (39.43010, -77.80416)", "daily forecast", ""},
        {"yesterday hourly",
         [](const OpenMeteoService &s, const auto &t) {
             // The operation takes one date, but the query carries it twice, as start_date and as
             // end_date, to ask for a single day.
             return s.GetYesterdayHourlyForecastAsync(Lat, Lon, "2026-12-20", t).has_value();
         },
         "archive.test", "/v1/archive",
         QStringList{"latitude", "longitude", "start_date", "end_date", "timezone", "hourly"},
         {Lat, Lon, "2026-12-20", "2026-12-20", "auto", "temperature_2m,relative_humidity_2m,pressure_msl"},
         "Fetching yesterday's hourly forecast for (39.43010, -77.80416) on 2026-12-20", "yesterday's hourly forecast",
         " on 2026-12-20"},
        {"yesterday daily",
         [](const OpenMeteoService &s, const auto &t) {
             return s.GetYesterdayDailyForecastAsync(Lat, Lon, "2026-12-18", "2026-12-20", t).has_value();
         },
         "archive.test", "/v1/archive",
         QStringList{"latitude", "longitude", "start_date", "end_date", "timezone", "daily"},
         {Lat, Lon, "2026-12-18", "2026-12-20", "auto", YesterdayDaily},
         "Fetching yesterday's daily forecast for (39.43010, -77.80416) from 2026-12-18 to 2026-12-20",
         "yesterday's daily forecast", " from 2026-12-18 to 2026-12-20"},
        {"air quality",
         [](const OpenMeteoService &s, const auto &t) { return s.GetCurrentAirQualityAsync(Lat, Lon, t).has_value(); },
         "air.test", "/v1/air-quality", forecastKeys + QStringList{"current"},
         {Lat, Lon, "auto",
          "us_aqi,pm10,carbon_monoxide,pm2_5,nitrogen_dioxide,sulphur_dioxide,ozone,aerosol_optical_depth,dust,"
          "uv_index,uv_index_clear_sky,ammonia"},
         "Fetching air quality data for (39.43010, -77.80416)", "air quality", ""},
    };
}

class OpenMeteoServiceTest : public ProviderFixture
{
protected:
    // Every call makes a new client over the given transport, while the log always goes to the
    // fixture's Logger.
    OpenMeteoService Service(const Weather::Helpers::Services::ProviderEnvironment &environment)
    {
        return OpenMeteoService(std::make_shared<Platform::HttpClient>(environment.Transport), Logger,
                                environment.Endpoints);
    }
};

TEST_F(OpenMeteoServiceTest, EachOperationSendsItsExactRequestAndDebugLine)
{
    for (const auto &op : Operations()) {
        SCOPED_TRACE(op.Name);
        // Removes the lines of the previous operation, as the check below expects exactly one
        // message.
        Logger->Clear();
        // An empty object is enough for the service to yield an answer. Whether the requested
        // block is there is decided later by OpenMeteoHelper, which throws if it is missing.
        const auto service = Service(AnsweringWith(200, "{}"));
        EXPECT_TRUE(op.Send(service, {}));
        const auto sent = OnlyRequest();
        EXPECT_EQ(sent.Host, QString::fromLatin1(op.Host));
        EXPECT_EQ(sent.Path, QString::fromLatin1(op.Path));
        EXPECT_EQ(sent.Keys, op.Keys);
        for (qsizetype i = 0; i < op.Values.size(); ++i) {
            if (!op.Values[i].isEmpty()) {
                // Compares the text as sent. The commas between variable names stay plain, unlike
                // commas inside a text argument, which the next test expects as %2C.
                EXPECT_EQ(sent.Raw(op.Keys[i]), op.Values[i]) << op.Keys[i].toStdString();
            }
        }
        EXPECT_FALSE(sent.Headers.Contains(QStringLiteral("Connection")));
        EXPECT_EQ(AllMessages(), QStringList{QString::fromUtf8(op.Debug)});
    }
    // The hourly and daily variable lists name exactly the series of their contracts.
    const auto service = Service(AnsweringWith(200, "{}"));
    service.GetHourlyForecastAsync(Lat, Lon);
    EXPECT_EQ(OnlyRequest().Value("hourly").split(u',').size(), 20);
    // The same service sends a second request, so the first one has to go before OnlyRequest is
    // asked again.
    Recorder->Clear();
    service.GetDailyForecastAsync(Lat, Lon);
    const auto daily = OnlyRequest();
    EXPECT_EQ(daily.Value("daily").split(u',').size(), 16);
    EXPECT_EQ(daily.Value("forecast_days"), QStringLiteral("7")); // the default day count
}

TEST_F(OpenMeteoServiceTest, TextArgumentsArePercentEncodedAsQueryValues)
{
    const auto service = Service(AnsweringWith(200, "{}"));
    // Unencoded, the first text would end the latitude at "1" and add a parameter named x. The
    // other two bring a space, a comma and slashes, and the space must become %20, not a plus
    // sign.
    service.GetYesterdayHourlyForecastAsync(QStringLiteral("1&x=2"), QStringLiteral("Los Angeles, CA"),
                                            QStringLiteral("2026/12/20"));
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Raw("latitude"), QStringLiteral("1%26x%3D2"));
    EXPECT_EQ(sent.Raw("longitude"), QStringLiteral("Los%20Angeles%2C%20CA"));
    EXPECT_EQ(sent.Raw("start_date"), QStringLiteral("2026%2F12%2F20"));
    // Still the six parameters of the operation, so no argument has broken out of its value.
    EXPECT_EQ(sent.Keys.size(), 6);
}

TEST_F(OpenMeteoServiceTest, FailuresGiveNothingAfterOneLineOfTheirBranch)
{
    using Kind = Platform::HttpFailureKind;
    // One way to fail with the single log line it must cause. A timeout and a status of 429 count
    // as warnings, the other rows as errors.
    struct Expect
    {
        const char *Name;
        Weather::Helpers::Services::ProviderEnvironment Environment;
        Platform::LogLevel Level;
        QString Line; // with %1 = subject, %2 = capitalised subject, %3 = suffix
    };
    for (const auto &op : Operations()) {
        SCOPED_TRACE(op.Name);
        const QString subject = QString::fromUtf8(op.Subject);
        QString capitalised = subject;
        // Only the timeout line starts with the subject and needs the capital: "yesterday's hourly
        // forecast" becomes "Yesterday's hourly forecast". Indexing the first character requires a
        // subject that is not empty.
        capitalised[0] = capitalised[0].toUpper();
        // For yesterday's hours this gives "(39.43010, -77.80416) on 2026-12-20".
        const QString at = QStringLiteral("(39.43010, -77.80416)") + QString::fromUtf8(op.Suffix);
        // Three rows share the deserialize line: text that is no JSON, valid JSON with a text
        // where a number belongs, and an empty body. The last row has status 200 but fails while
        // its body is being read, which is reported as unexpected and not as a failed request or
        // bad JSON.
        const std::vector<Expect> cases{
            {"429", AnsweringWith(429, "{}"), Platform::LogLevel::Warning,
             QStringLiteral("OpenMeteo API returned TooManyRequests for %1 at %2").arg(subject, at)},
            {"no connection", Failing(Kind::RequestFailed), Platform::LogLevel::Error,
             QStringLiteral("HTTP request failed while fetching %1 for %2").arg(subject, at)},
            {"time-out", Failing(Kind::TimedOut), Platform::LogLevel::Warning,
             QStringLiteral("%1 request timed out or was cancelled for %2").arg(capitalised, at)},
            {"not JSON", AnsweringWith(200, "<html>"), Platform::LogLevel::Error,
             QStringLiteral("Failed to deserialize %1 response for %2").arg(subject, at)},
            {"number as text", AnsweringWith(200, R"({"latitude":"39"})"), Platform::LogLevel::Error,
             QStringLiteral("Failed to deserialize %1 response for %2").arg(subject, at)},
            {"empty body", AnsweringWith(200, ""), Platform::LogLevel::Error,
             QStringLiteral("Failed to deserialize %1 response for %2").arg(subject, at)},
            {"broken body",
             Answering(std::make_shared<Platform::FixedResponseTransport>(Platform::FixedResponseTransport::Response{
                 200, "{\"lat", {}, Platform::HttpFailure(Kind::BodyFailed, QStringLiteral("cut"))})),
             Platform::LogLevel::Error, QStringLiteral("Unexpected error fetching %1 for %2").arg(subject, at)},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.Name);
            Logger->Clear();
            const auto service = Service(c.Environment);
            EXPECT_FALSE(op.Send(service, {}));
            const auto records = Logger->Records();
            // The first record is the Debug line of the request, the second the failure. ASSERT
            // protects the access to index 1, and the exact count rules out a failure that is
            // logged twice.
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(records[1].Level, c.Level);
            EXPECT_EQ(records[1].Message, c.Line);
        }
    }
}

TEST_F(OpenMeteoServiceTest, NullBodyAndCancelledTokenAndCaseInsensitiveNames)
{
    // A literal null parses correctly, so it gives nothing without a warning or error, while an
    // empty body counts as a failure to deserialize.
    const auto nullAnswer = Service(AnsweringWith(200, "null"));
    EXPECT_FALSE(nullAnswer.GetCurrentWeatherAsync(Lat, Lon).has_value());
    EXPECT_EQ(Logger->Records().size(), 1u); // the Debug line only

    Logger->Clear();
    const auto cancelled = Service(AnsweringWith(200, "{}"));
    // The transport would answer with 200, so the empty result comes from the token alone.
    // Cancelling shares its log line with the timeout.
    EXPECT_FALSE(cancelled.GetCurrentWeatherAsync(Lat, Lon, Platform::CancellationToken::Cancelled()).has_value());
    EXPECT_EQ(Problems(), QStringList{"Current weather request timed out or was cancelled for (39.43010, -77.80416)"});

    // Names match whatever their case, and the unknown member "extra" is ignored instead of
    // failing the read.
    const auto service = Service(AnsweringWith(200, R"({"UTC_OFFSET_SECONDS":3600,"Hourly":{"TIME":["2026-12-21T00:00"]},"extra":[1]})"));
    const auto answer = service.GetHourlyForecastAsync(Lat, Lon);
    ASSERT_TRUE(answer && answer->Hourly);
    EXPECT_EQ(answer->UtcOffsetSeconds, 3600);
    // Keeps a given offset apart from a missing one. The helper needs the difference: an offset of
    // 0 means UTC, while without one the machine's local time is used.
    EXPECT_TRUE(answer->HasUtcOffsetSeconds);
    EXPECT_EQ(answer->Hourly->Time.size(), 1u);
}

} // namespace
