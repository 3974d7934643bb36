// SPDX-License-Identifier: MIT
// Runs copies of the real program: it keeps its settings, caches and logs beside its own
// executable, so a copy in a temporary folder writes only there. The user's runtime folder (where
// the single-instance lock lives) is a temporary folder as well, so the tests neither meet a
// program the developer is running nor each other. Every web service is pointed at a closed
// loopback port, so the program's refresh fails at once and offline.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

class ProgramCopy
{
public:
    explicit ProgramCopy(const QString &program = QStringLiteral(TAVELO_EXECUTABLE))
    {
        Executable = _folder.filePath(QStringLiteral("tavelo"));
        Ready = _folder.isValid() && QFile::copy(program, Executable) && WriteEndpoints();
    }

    QString LogText() const
    {
        const QDir logs(_folder.filePath(QStringLiteral("logs")));
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("corvanel-weather-*.log")}, QDir::Files, QDir::Name)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    // The log's messages, without their time and level.
    QStringList Messages() const
    {
        QStringList messages;
        for (const QString &line : LogText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const auto end = line.indexOf(QStringLiteral("] "));
            if (line.startsWith(QStringLiteral("20")) && end > 0)
                messages.append(line.mid(end + 2));
        }
        return messages;
    }

    QString Folder() const { return _folder.path(); }
    QString PreferencesFile() const { return _folder.filePath(QStringLiteral("settings/preferences.json")); }
    QString EndpointsFile() const { return _folder.filePath(QStringLiteral("settings/endpoints.json")); }

    QString Executable;
    bool Ready = false;

private:
    bool WriteEndpoints()
    {
        QJsonObject endpoints;
        for (const char *service : {"forecast", "archive", "airQuality", "addressSearch", "sunMoon", "pollen", "geocoding",
                                    "astronomy", "meteoalarm", "nws", "gdacs", "environmentCanada", "bom", "emsc", "dwd"})
            endpoints.insert(QLatin1String(service), QStringLiteral("http://127.0.0.1:9"));
        QDir().mkpath(_folder.filePath(QStringLiteral("settings")));
        QFile file(_folder.filePath(QStringLiteral("settings/endpoints.json")));
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(endpoints).toJson()) > 0;
    }

    QTemporaryDir _folder;
};

class ProgramProcessTest : public ::testing::Test
{
protected:
    // Offscreen through the environment, unless the arguments choose the platform themselves.
    std::unique_ptr<QProcess> Start(const ProgramCopy &copy, const QStringList &arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (arguments.contains(QStringLiteral("-platform")))
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program keeps a signal ignored that it was started with ignored (nohup): start it
        // with the defaults, whatever this test run inherited.
        process->setChildProcessModifier([] {
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                ::signal(signal, SIG_DFL);
        });
        process->start(copy.Executable, arguments);
        // A loaded machine may take its time to start a copy of this size.
        process->waitForStarted(60000);
        return process;
    }

    // Waits (with a generous limit, so a broken program cannot hang the run) until the program
    // has logged that its event loop runs.
    static bool WaitUntilRunning(const ProgramCopy &copy, QProcess &process)
    {
        QDeadlineTimer limit(60000);
        while (!limit.hasExpired()) {
            if (copy.LogText().contains(QStringLiteral("Application started.")))
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return false;
    }

    QTemporaryDir _runtime;
};

} // namespace

TEST_F(ProgramProcessTest, SecondInstanceEndsWithCodeZeroAndTheFirstRunsOn)
{
    ProgramCopy first;
    ProgramCopy second;
    ASSERT_TRUE(first.Ready && second.Ready && _runtime.isValid());
    auto running = Start(first);
    ASSERT_TRUE(WaitUntilRunning(first, *running));

    auto again = Start(second);
    ASSERT_TRUE(again->waitForFinished(60000));
    EXPECT_EQ(again->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again->exitCode(), 0);
    const QStringList messages = second.Messages();
    ASSERT_EQ(messages.size(), 3) << second.LogText().toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("Starting \"Tavelo Forecast\"..."));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Platform: ")));
    EXPECT_EQ(messages[2], QStringLiteral("Starting in desktop mode"));

    EXPECT_EQ(running->state(), QProcess::Running);
    running->terminate();
    ASSERT_TRUE(running->waitForFinished(60000));
    EXPECT_EQ(running->exitCode(), 0);
}

TEST_F(ProgramProcessTest, WithoutADisplayOneLineSaysSoAndTheStartFails)
{
    ProgramCopy copy;
    ASSERT_TRUE(copy.Ready);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
    process.setProcessEnvironment(environment);
    process.start(copy.Executable, {QStringLiteral("--flag")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(process.exitCode(), 255);
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No display to open"))) << lines[0].toStdString();
    const QStringList messages = copy.Messages();
    EXPECT_TRUE(messages.contains(lines[0])) << copy.LogText().toStdString();
    EXPECT_EQ(messages.last(), QStringLiteral("Application exited with code -1"));
}

// --drm where the card cannot be used fails the start like a missing display, instead of Qt's
// abort: one line naming the card and the reason, on the terminal and in the log.
TEST_F(ProgramProcessTest, WithoutAUsableDrmCardOneLineSaysSoAndTheStartFails)
{
    struct Case {
        QString Card; // inside the program's folder
        QString Reason;
    };
    const Case cases[] = {
        {QStringLiteral("dri/card1"), QStringLiteral("No such file or directory")},
        {QStringLiteral("logs"), QStringLiteral("Is a directory")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Card.toStdString());
        ProgramCopy copy(QStringLiteral(TAVELO_DRM_CARD_PROGRAM));
        ASSERT_TRUE(copy.Ready && QDir(copy.Folder()).mkpath(QStringLiteral("logs")));
        const QString card = QDir(copy.Folder()).filePath(c.Card);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
        process.setProcessEnvironment(environment);
        process.start(copy.Executable, {card, QStringLiteral("--flag"), QStringLiteral("--drm")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(process.exitCode(), 255);
        const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0].toStdString(),
                  QStringLiteral("Cannot open the DRM device %1 for reading and writing: %2.").arg(card, c.Reason).toStdString());
        const QString log = copy.LogText();
        EXPECT_TRUE(log.endsWith(QLatin1Char('\n'))) << "whole lines only";
        const QStringList messages = copy.Messages();
        EXPECT_TRUE(messages.contains(lines[0])) << log.toStdString();
        EXPECT_EQ(messages.last().toStdString(), "Application exited with code -1");
    }
}

// Against the local fake services, offscreen: the window is built, a refresh completes, and
// nothing in the views warns.
TEST_F(ProgramProcessTest, TheWindowOpensOverTheFakeServicesWithoutAQmlWarning)
{
#ifndef TAVELO_FAKE_SERVICES
    GTEST_SKIP() << "tools/ is not in this build";
#else
    struct Case {
        QStringList Arguments;
    };
    // The framebuffer path with the platform given on the command line, as on a desktop without
    // a DRM card: --drm writes its KMS configuration and the argument still wins.
    const Case cases[] = {{{}}, {{QStringLiteral("--drm"), QStringLiteral("-platform"), QStringLiteral("offscreen")}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        ProgramCopy copy;
        ASSERT_TRUE(copy.Ready);
        QFile::remove(copy.EndpointsFile());
        QProcess fake;
        fake.start(QStringLiteral(TAVELO_FAKE_SERVICES), {QStringLiteral("--write-endpoints"), copy.EndpointsFile()});
        ASSERT_TRUE(fake.waitForReadyRead(30000));
        ASSERT_TRUE(QFile::exists(copy.EndpointsFile()));

        auto process = Start(copy, c.Arguments);
        ASSERT_TRUE(WaitUntilRunning(copy, *process));
        QDeadlineTimer limit(60000);
        while (!limit.hasExpired() && !copy.LogText().contains(QStringLiteral("Fetch completed successfully")))
            QThread::msleep(20);
        process->terminate();
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0);
        fake.terminate();
        fake.waitForFinished(10000);

        const QString log = copy.LogText();
        EXPECT_TRUE(log.contains(QStringLiteral("Fetch completed successfully"))) << log.toStdString();
        if (c.Arguments.contains(QStringLiteral("--drm"))) {
            EXPECT_TRUE(log.contains(QStringLiteral("Starting in Linux DRM mode"))) << log.toStdString();
        }
        for (const QString &line : log.split(QLatin1Char('\n'))) {
            const bool fromQt = line.contains(QStringLiteral("\"Qt"));
            EXPECT_FALSE(fromQt && !line.contains(QStringLiteral("[INFO"))) << line.toStdString();
        }
    }
#endif
}

TEST_F(ProgramProcessTest, TerminationSignalsEndTheRunThroughTheExitPath)
{
    struct Case {
        int Signal;
        QStringList Arguments;
        QString ModeLine;
    };
    const Case cases[] = {
        {SIGTERM, {}, QStringLiteral("Starting in desktop mode")},
        {SIGINT, {QStringLiteral("--flag"), QStringLiteral("--drm")},
         QStringLiteral("Starting in Linux DRM mode (touchscreen supported natively)")},
        {SIGTERM, {QStringLiteral("--DRM")}, QStringLiteral("Starting in desktop mode")},
        // The terminal closed.
        {SIGHUP, {}, QStringLiteral("Starting in desktop mode")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString() + " signal " + std::to_string(c.Signal));
        ProgramCopy copy;
        ASSERT_TRUE(copy.Ready);
        auto process = Start(copy, c.Arguments);
        ASSERT_TRUE(WaitUntilRunning(copy, *process));

        ::kill(static_cast<pid_t>(process->processId()), c.Signal);
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);

        const QStringList messages = copy.Messages();
        const auto mode = messages.indexOf(c.ModeLine);
        const auto exiting = messages.indexOf(QStringLiteral("Application exiting normally"));
        const auto saved = messages.indexOf(QStringLiteral("Preferences saved"));
        const auto stopped = messages.indexOf(QStringLiteral("Host stopped successfully"));
        const auto exited = messages.indexOf(QStringLiteral("Application exited with code 0"));
        EXPECT_GE(mode, 0) << copy.LogText().toStdString();
        EXPECT_LT(mode, exiting);
        EXPECT_LT(exiting, saved);
        EXPECT_LT(saved, stopped);
        EXPECT_LT(stopped, exited);
        EXPECT_EQ(exited, messages.size() - 1) << copy.LogText().toStdString();
        EXPECT_TRUE(QFile::exists(copy.PreferencesFile())) << "the preferences are written beside the program";
    }
}

// A signal at any moment of the start ends it in order: before the stores exist with the exit
// line alone and nothing saved, later through the whole exit path. The marks are lines the
// start writes on its way; the signal goes at once when one appears.
TEST_F(ProgramProcessTest, ASignalDuringTheStartEndsItInOrder)
{
    struct Case {
        int Signal;
        QString SendAt;
    };
    const Case cases[] = {
        {SIGTERM, QStringLiteral("Starting \"Tavelo Forecast\"...")},
        {SIGHUP, QStringLiteral("Starting \"Tavelo Forecast\"...")},
        {SIGTERM, QStringLiteral("Starting in desktop mode")},
        {SIGTERM, QStringLiteral("Service started successfully")},
        {SIGHUP, QStringLiteral("Navigated to")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.SendAt.toStdString() + " signal " + std::to_string(c.Signal));
        ProgramCopy copy;
        ASSERT_TRUE(copy.Ready);
        auto process = Start(copy);
        QDeadlineTimer limit(60000);
        while (!limit.hasExpired() && process->state() != QProcess::NotRunning && !copy.LogText().contains(c.SendAt))
            QThread::usleep(500);
        ASSERT_EQ(process->state(), QProcess::Running) << copy.LogText().toStdString();
        ::kill(static_cast<pid_t>(process->processId()), c.Signal);
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << "not ended by the signal's default action";
        EXPECT_EQ(process->exitCode(), 0);

        const QStringList messages = copy.Messages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().toStdString(), "Application exited with code 0") << copy.LogText().toStdString();
        const auto exiting = messages.indexOf(QStringLiteral("Application exiting normally"));
        if (exiting < 0) {
            EXPECT_FALSE(QFile::exists(copy.PreferencesFile())) << "nothing to save";
            continue;
        }
        const auto saved = messages.indexOf(QStringLiteral("Preferences saved"));
        const auto stopped = messages.indexOf(QStringLiteral("Host stopped successfully"));
        EXPECT_LT(exiting, saved) << copy.LogText().toStdString();
        EXPECT_LT(saved, stopped);
        EXPECT_TRUE(QFile::exists(copy.PreferencesFile()));
    }
}
