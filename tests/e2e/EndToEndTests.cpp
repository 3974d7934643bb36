// SPDX-License-Identifier: MIT
// The whole program against the local fake services, offscreen, in a temporary folder of its own
// (it keeps its settings, caches and logs beside its executable) with a runtime folder of its own
// (the single-instance lock). The driver build of the program visits every visible tab after the
// first refresh and leaves a 1280×800 picture and the visible texts of each; the pictures are kept
// under the build's screenshots/ folder. A page that lands is covered by a row in PageCases.
#include "tools/fake_services/EndpointsFile.h"
#include "tools/fake_services/FakeWeatherServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Corvanel::Tools::FakeWeatherServer;

QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the fake answered the program: the answer to the last request of a path, asked again of the
// fake (the same place and day give the same answer).
class FakeData
{
public:
    FakeData(const FakeWeatherServer &server, std::chrono::system_clock::time_point heldAt)
        : _server(server), _heldAt(heldAt)
    {
    }

    // How many hours have begun since the fake's clock was held, in a place `offsetSeconds` ahead
    // of UTC: the program reads the machine's clock, so by now it may take one of those as the
    // current hour.
    qsizetype HoursBegunSinceHeld(qint64 offsetSeconds) const
    {
        const auto hour = [offsetSeconds](std::chrono::system_clock::time_point t) {
            return (std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count() + offsetSeconds) / 3600;
        };
        return static_cast<qsizetype>(hour(std::chrono::system_clock::now()) - hour(_heldAt));
    }

    // The last request of the path whose query holds `part`.
    QJsonDocument LastAnswer(const std::string &path, const std::string &part = {}) const
    {
        std::optional<Corvanel::Tools::FakeRequest> last;
        for (const auto &request : _server.Requests()) {
            if (request.Path == path && request.Target.find(part) != std::string::npos)
                last = request;
        }
        if (!last)
            return {};
        // With the program's key, if it sent one.
        httplib::Headers headers;
        if (const std::string key = last->Header("x-api-key"); !key.empty())
            headers.emplace("x-api-key", key);
        httplib::Client client("127.0.0.1", _server.Port());
        const auto answer = client.Get(last->Target, headers);
        return answer ? QJsonDocument::fromJson(QByteArray::fromStdString(answer->body)) : QJsonDocument{};
    }

    // Where the program was pointed: every service at this one address.
    QString BaseUrl() const { return QString::fromStdString(_server.BaseUrl()); }

private:
    const FakeWeatherServer &_server;
    std::chrono::system_clock::time_point _heldAt;
};

// A page as the driver left it: its visible texts, one a line.
struct PageCase
{
    const char *Tab;
    // Texts the page must show, from what the fake answered; each one of its alternatives.
    std::function<QList<QStringList>(const FakeData &)> Texts;
    // A text may be part of a longer one.
    bool Partial = false;
    // Texts the page must not show (part of a line is enough).
    QStringList Absent = {};
    // The column charts shown, "<name> <columns>" each, in the page's order; none: not checked.
    std::function<QStringList(const FakeData &)> Charts = {};
};

// The status bar, on every page: the selected place (the default one).
QList<QStringList> ShellTexts(const FakeData &)
{
    return {{QStringLiteral("Shepherdstown, WV, 25443, US [39.4301, -77.80416]")}};
}

// A value rounded to whole units, either way when it lies halfway.
QStringList Rounded(double value, const QString &suffix)
{
    const double low = std::floor(value);
    QStringList texts{QString::number(static_cast<long long>(std::lround(value))) + suffix};
    if (value - low == 0.5)
        texts.append(QString::number(static_cast<long long>(low)) + suffix);
    return texts;
}

QJsonObject Current(const FakeData &fake)
{
    return fake.LastAnswer("/v1/forecast", "current=").object().value(QStringLiteral("current")).toObject();
}

// The precipitation of the hour the page takes as the current one, in inches: the hour of the
// fake's held clock, or a later one where the run has gone past that hour's end.
QStringList CurrentHourRain(const FakeData &fake)
{
    const QJsonObject answer = fake.LastAnswer("/v1/forecast", "&hourly=").object();
    const QJsonObject hours = answer.value(QStringLiteral("hourly")).toObject();
    const QJsonArray times = hours.value(QStringLiteral("time")).toArray();
    const QJsonArray rain = hours.value(QStringLiteral("precipitation")).toArray();
    const QString heldHour = Current(fake).value(QStringLiteral("time")).toString().left(13) + QStringLiteral(":00");
    QStringList texts;
    const qsizetype first = times.toVariantList().indexOf(heldHour);
    const qsizetype last = first + fake.HoursBegunSinceHeld(answer.value(QStringLiteral("utc_offset_seconds")).toInteger());
    for (qsizetype i = first; first >= 0 && i <= last && i < rain.size(); ++i)
        texts.append(QString::number(rain.at(i).toDouble() / 25.4, 'f', 2));
    if (texts.isEmpty())
        texts.append(QStringLiteral("(the fake's hours hold no ") + heldHour + QLatin1Char(')'));
    return texts;
}

// The first place the fake's address search answered: its name and coordinates.
QList<QStringList> FirstHit(const FakeData &fake)
{
    const QJsonObject hit = fake.LastAnswer("/search").array().at(0).toObject();
    return ShellTexts(fake) << QStringList{hit.value(QStringLiteral("name")).toString(QStringLiteral("(no hit)")) + ", "}
                            << QStringList{hit.value(QStringLiteral("lat")).toString(QStringLiteral("(no hit)"))}
                            << QStringList{hit.value(QStringLiteral("lon")).toString(QStringLiteral("(no hit)"))};
}

// How many of a block's series the page shows: at most `limit` from its start.
qsizetype Shown(const QJsonObject &block, qsizetype limit)
{
    return std::min<qsizetype>(block.value(QStringLiteral("time")).toArray().size(), limit);
}

bool AnyRain(const QJsonObject &block, const QString &series, qsizetype count)
{
    const QJsonArray values = block.value(series).toArray();
    for (qsizetype i = 0; i < std::min(count, values.size()); ++i) {
        if (values.at(i).toDouble() != 0)
            return true;
    }
    return false;
}

// The precipitation page's two charts: the first 30 hours of the forecast after the last 6 of
// yesterday's, the first 10 days after yesterday; a chart is shown only when its forecast part
// holds any rain.
QStringList PrecipitationCharts(const FakeData &fake)
{
    const auto block = [&fake](const std::string &path, const char *kind) {
        return fake.LastAnswer(path, std::string("&") + kind + "=").object().value(QLatin1String(kind)).toObject();
    };
    const QJsonObject hours = block("/v1/forecast", "hourly");
    const QJsonObject days = block("/v1/forecast", "daily");
    QStringList charts;
    if (AnyRain(hours, QStringLiteral("precipitation"), Shown(hours, 30)))
        charts << QStringLiteral("hourlyChart %1").arg(Shown(hours, 30) + Shown(block("/v1/archive", "hourly"), 6));
    if (AnyRain(days, QStringLiteral("precipitation_sum"), Shown(days, 10)))
        charts << QStringLiteral("dailyChart %1").arg(Shown(days, 10) + Shown(block("/v1/archive", "daily"), 1000));
    return charts;
}

const PageCase PageCases[] = {
    // Today's temperature in °F (the default unit), converted to one decimal and then shown in
    // whole degrees as the program does, the refresh interval only where the refresh button is
    // usable.
    {"dashboard",
     [](const FakeData &fake) {
         const double celsius = Current(fake).value(QStringLiteral("temperature_2m")).toDouble(-1000);
         return ShellTexts(fake) << QStringList{QStringLiteral("15 Minute Refresh")}
                                 << Rounded(std::round((celsius * 9 / 5 + 32) * 10) / 10, QStringLiteral("°"));
     }},
    // The precipitation of the current hour, in inches.
    {"precipitation",
     [](const FakeData &fake) { return ShellTexts(fake) << CurrentHourRain(fake); },
     false, {}, PrecipitationCharts},
    // Today's species by their names and the day's risk on its badge.
    {"pollen",
     [](const FakeData &fake) {
         const QJsonObject today = fake.LastAnswer("/v1/pollen").object().value(QStringLiteral("data")).toArray().at(0).toObject();
         QList<QStringList> texts = ShellTexts(fake);
         texts << QStringList{today.value(QStringLiteral("overall_risk")).toString(QStringLiteral("(none)")).toUpper()};
         const QJsonObject species = today.value(QStringLiteral("species")).toObject();
         if (species.isEmpty())
             texts << QStringList{QStringLiteral("(the fake answered no species)")};
         for (const QJsonValue &one : species)
             texts << QStringList{one.toObject().value(QStringLiteral("display_name")).toString()};
         return texts;
     }},
    {"locations",
     [](const FakeData &fake) {
         return ShellTexts(fake) << QStringList{QStringLiteral("Locations")} << QStringList{QStringLiteral("Currently Selected")};
     }},
    {"preferences",
     [](const FakeData &fake) {
         return ShellTexts(fake) << QStringList{QStringLiteral("Preferences")} << QStringList{QStringLiteral("Atmospore Key")};
     }},
    // The service cards name the hosts the program calls: the fake's.
    {"about",
     [](const FakeData &fake) {
         return ShellTexts(fake) << QStringList{QStringLiteral("What's New in v1.2.0")}
                                 << QStringList{fake.BaseUrl() + QStringLiteral("  |  ") + fake.BaseUrl()}
                                 << QStringList{QStringLiteral("• Endpoint: ") + fake.BaseUrl()
                                                + QStringLiteral("/json?lat={lat}&lng={lon}")};
     },
     false, {QStringLiteral("host}"), QStringLiteral("open-meteo.com")}},
    // Adding a place: the dialog, its hits for "Springfield" with the first chosen, and the
    // locations page with the first hit's place added under the default one.
    {"add-location",
     [](const FakeData &) {
         return QList<QStringList>{{QStringLiteral("Add Location")}, {QStringLiteral("Cancel")}, {QStringLiteral("Okay")}};
     }},
    {"add-location-results", FirstHit, true},
    {"location-added", [](const FakeData &fake) { return FirstHit(fake) << QStringList{QStringLiteral("Select")}; }, true},
    // The added place's "Remove" clicked: the message dialog asks about that place; its "Cancel"
    // closes it and keeps the place.
    {"remove-location",
     [](const FakeData &fake) {
         return FirstHit(fake) << QStringList{QStringLiteral("Remove Location")}
                               << QStringList{QStringLiteral("Are you sure you want to remove location:")}
                               << QStringList{QStringLiteral("Cancel")} << QStringList{QStringLiteral("Okay")};
     },
     true},
    {"location-kept", [](const FakeData &fake) { return FirstHit(fake) << QStringList{QStringLiteral("Remove")}; }, true,
     {QStringLiteral("Remove Location"), QStringLiteral("Are you sure")}},
};

class Installation
{
public:
    explicit Installation(const QString &program)
    {
        Executable = _folder.filePath(QStringLiteral("tavelo"));
        Ready = _folder.isValid() && QFile::copy(program, Executable)
                && QDir().mkpath(_folder.filePath(QStringLiteral("settings")));
    }

    QString Path(const QString &relative) const { return _folder.filePath(relative); }

    QString LogText() const
    {
        const QDir logs(Path(QStringLiteral("logs")));
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
            text += ReadAll(logs.filePath(name));
        return text;
    }

    QString Executable;
    bool Ready = false;

private:
    QTemporaryDir _folder;
};

// Every line Qt or QML logged above information, and every error of the program's own (its
// warnings, such as a refresh asked for while one runs, are part of its normal work).
QString Complaints(const QString &log)
{
    QStringList lines;
    for (const QString &line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const bool fromQt = line.contains(QStringLiteral("\"Qt")) || line.contains(QStringLiteral("qml"), Qt::CaseInsensitive);
        const bool information = line.contains(QStringLiteral("[INFO")) || line.contains(QStringLiteral("[DEBUG"))
                                 || line.contains(QStringLiteral("[TRACE"));
        // The offscreen platform has no window masks, which the on-screen keyboard sets.
        const bool offscreenOnly = line.contains(QStringLiteral("This plugin does not support setting window masks"));
        if ((fromQt && !information && !offscreenOnly) || line.contains(QStringLiteral("[ERROR"))
            || line.contains(QStringLiteral("[FATAL")))
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

class EndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_server.Start());
        ASSERT_TRUE(_runtime.isValid());
    }
    void TearDown() override { _server.Stop(); }

    bool PointAtTheFake(const Installation &installation)
    {
        std::string error;
        return Corvanel::Tools::EndpointsFile::Write(
            installation.Path(QStringLiteral("settings/endpoints.json")).toStdString(), _server.BaseUrl(), error);
    }

    // Runs the installation to its end, offscreen unless the arguments choose a platform; its
    // standard error goes into the returned text.
    QString Run(const Installation &installation, const QStringList &arguments, const QProcessEnvironment &extra, int &exitCode)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (arguments.contains(QStringLiteral("-platform")))
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        process.start(installation.Executable, arguments);
        // Each step of the driver has a limit of its own; this one only ends a run that hangs.
        if (!process.waitForFinished(600000)) {
            process.kill();
            process.waitForFinished();
            exitCode = -1000;
        } else {
            exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
        }
        return QString::fromLocal8Bit(process.readAllStandardError());
    }

    // Starts the real program, waits for its first refresh over the fake and ends it.
    QString RunUntilRefreshed(const Installation &installation, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (arguments.contains(QStringLiteral("-platform")))
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
        process.setProcessEnvironment(environment);
        process.start(installation.Executable, arguments);
        EXPECT_TRUE(process.waitForStarted(30000));
        QDeadlineTimer limit(60000);
        while (!limit.hasExpired() && process.state() == QProcess::Running
               && !installation.LogText().contains(QStringLiteral("Fetch completed successfully")))
            QThread::msleep(20);
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromLocal8Bit(process.readAllStandardError());
    }

    // The preferences the program writes on its first run, with some of them changed.
    bool WritePreferences(const Installation &installation, const QJsonObject &changes)
    {
        Installation first(QStringLiteral(TAVELO_EXECUTABLE));
        if (!first.Ready || !PointAtTheFake(first))
            return false;
        RunUntilRefreshed(first, {});
        QJsonObject preferences = QJsonDocument::fromJson(ReadAll(first.Path(QStringLiteral("settings/preferences.json"))).toUtf8()).object();
        for (auto change = changes.begin(); change != changes.end(); ++change) {
            if (!preferences.contains(change.key()))
                return false;
            preferences.insert(change.key(), change.value());
        }
        QFile file(installation.Path(QStringLiteral("settings/preferences.json")));
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(preferences).toJson()) > 0;
    }

    // "Now" held at the test's start, so that asking the fake again gives what the program got
    // even when a quarter hour ends in between.
    static Corvanel::Tools::FakeServerOptions HeldClock(std::chrono::system_clock::time_point now)
    {
        Corvanel::Tools::FakeServerOptions options;
        options.Clock = [now] { return now; };
        return options;
    }

    const std::chrono::system_clock::time_point _heldAt = std::chrono::system_clock::now();
    FakeWeatherServer _server{HeldClock(_heldAt)};
    QTemporaryDir _runtime;
};

} // namespace

// The desktop window, kiosk mode (the desktop-mode preference off) and the framebuffer path with
// the platform given on the command line. Each run's pictures go to screenshots/<run>/.
TEST_F(EndToEndTest, EveryPageShowsTheFakesDataWithoutAComplaint)
{
    struct Run {
        const char *Name;
        QStringList Arguments;
        bool DesktopMode;
        QStringList Window; // window.txt: frameless, QWindow::Visibility, size
        // Whether the add-location dialog's search box opens the on-screen keyboard when it takes
        // the focus (kiosk mode only).
        bool TouchKeyboard;
    };
    const QString screen = QStringLiteral("offscreen:configfile=" TAVELO_E2E_SCREEN);
    const Run runs[] = {
        {"desktop", {}, true, {"frameless 0", "visibility 2", "size 1280x800"}, false},
        {"kiosk", {}, false, {"frameless 1", "visibility 4", "size 1280x800"}, true},
        {"drm", {QStringLiteral("--drm"), QStringLiteral("-platform"), screen}, true,
         {"frameless 1", "visibility 5", "size 1280x800"}, false},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.Name);
        Installation installation(QStringLiteral(TAVELO_E2E_DRIVER));
        ASSERT_TRUE(installation.Ready && PointAtTheFake(installation));
        // A key the fake's pollen service takes, so that the pollen tab shows.
        const QJsonObject preferences{{QStringLiteral("is_desktop_mode"), run.DesktopMode},
                                      {QStringLiteral("atmospore_api_key"), QStringLiteral("e2e-key")}};
        ASSERT_TRUE(WritePreferences(installation, preferences));
        const QString output = QStringLiteral(TAVELO_E2E_SCREENSHOTS "/") + QLatin1String(run.Name);
        QDir(output).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(output));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TAVELO_E2E_OUTPUT"), output);
        if (!run.Arguments.contains(QStringLiteral("-platform")))
            extra.insert(QStringLiteral("QT_QPA_PLATFORM"), screen);
        _server.ClearRequests();
        int exitCode = 0;
        const QString errors = this->Run(installation, run.Arguments, extra, exitCode);
        const QString log = installation.LogText();
        ASSERT_EQ(exitCode, 0) << errors.toStdString() << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Fetch completed successfully"))) << log.toStdString();
        EXPECT_EQ(Complaints(log).toStdString(), "") << log.toStdString();
        EXPECT_EQ(Complaints(errors).toStdString(), "");
        // The offscreen platform activates the keyboard's own window, which takes the focus from
        // the search box again at once; a desktop's window manager leaves it where it is.
        EXPECT_EQ(log.contains(QStringLiteral("TextBox '\"SearchTextBox\"' received focus")), run.TouchKeyboard) << log.toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("\"Qt Virtual Keyboard\" launched successfully")), run.TouchKeyboard)
            << log.toStdString();
        EXPECT_EQ(ReadAll(QDir(output).filePath(QStringLiteral("window.txt"))).split('\n', Qt::SkipEmptyParts), run.Window);

        const QStringList visited = ReadAll(QDir(output).filePath(QStringLiteral("tabs.txt"))).split('\n', Qt::SkipEmptyParts);
        const FakeData fake(_server, _heldAt);
        for (const PageCase &page : PageCases) {
            SCOPED_TRACE(page.Tab);
            const QString tab = QString::fromLatin1(page.Tab);
            ASSERT_TRUE(visited.contains(tab)) << visited.join(' ').toStdString();
            const QImage picture(QDir(output).filePath(tab + QStringLiteral(".png")));
            EXPECT_EQ(picture.size(), QSize(1280, 800));
            const QStringList texts = ReadAll(QDir(output).filePath(tab + QStringLiteral(".txt"))).split('\n');
            for (const QStringList &expected : page.Texts(fake)) {
                const bool shown = std::any_of(expected.begin(), expected.end(), [&](const QString &t) {
                    return page.Partial ? std::any_of(texts.begin(), texts.end(), [&](const QString &line) { return line.contains(t); })
                                        : texts.contains(t);
                });
                EXPECT_TRUE(shown) << expected.join(" or ").toStdString() << " not in\n" << texts.join('\n').toStdString();
            }
            for (const QString &absent : page.Absent) {
                EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [&](const QString &line) { return line.contains(absent); }))
                    << absent.toStdString() << " still shown";
            }
            if (page.Charts) {
                EXPECT_EQ(ReadAll(QDir(output).filePath(tab + QStringLiteral(".charts.txt"))).split('\n', Qt::SkipEmptyParts),
                          page.Charts(fake));
            }
        }
    }
}
