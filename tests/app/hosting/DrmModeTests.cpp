// SPDX-License-Identifier: MIT
#include "app/Hosting/DrmMode.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using Corvanel::Weather::Hosting::DrmMode;

// Covers the three parts of DrmMode: recognising the option, preparing Qt's environment with a
// configuration file, and telling whether a card can be opened. The tests share no objects, but
// Configure works through process-wide environment variables, so the test that calls it has to
// tidy up after itself.
TEST(DrmMode, IsRecognisedOnlyAsTheExactWordAnywhere)
{
    struct Case {
        QStringList Arguments;
        bool Expected;
    };
    const Case cases[] = {
        {{"tavelo"}, false},
        {{"tavelo", "--drm"}, true},
        {{"tavelo", "-platform", "offscreen", "--drm", "--other"}, true},
        {{"tavelo", "--DRM"}, false},
        {{"tavelo", "--drm=1"}, false},
        {{"tavelo", "drm"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(DrmMode::IsRequested(c.Arguments), c.Expected);
        // The argv pointers lead into these byte arrays, so the arrays are all filled first and
        // live until the call is done. Both overloads must give the same answer.
        std::vector<QByteArray> bytes;
        std::vector<char *> argv;
        for (const QString &argument : c.Arguments)
            bytes.push_back(argument.toUtf8());
        for (auto &argument : bytes)
            argv.push_back(argument.data());
        EXPECT_EQ(DrmMode::IsRequested(static_cast<int>(argv.size()), argv.data()), c.Expected);
    }
}

TEST(DrmMode, SelectsEglfsWithAConfigNamingCardOneUnlessThePlatformIsChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Remembered because the variable is overwritten and removed below, which later tests in the
    // same process would otherwise notice.
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    const char *names[] = {"QT_QPA_EGLFS_INTEGRATION", "QT_QPA_EGLFS_KMS_CONFIG", "QT_SCALE_FACTOR"};

    // A platform chosen in the environment wins: nothing is set or written.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_TRUE(DrmMode::Configure(folder.path()));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_QPA_EGLFS_KMS_CONFIG"));

    // With no platform chosen, the same call now has to take the other path and fill in the
    // variables.
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_TRUE(DrmMode::Configure(folder.path()));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("eglfs"));
    EXPECT_EQ(qgetenv("QT_QPA_EGLFS_INTEGRATION"), QByteArray("eglfs_kms"));
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
    // The file is found through the variable that Qt will read, so the check covers the path as
    // well as the content.
    QFile config(QString::fromLocal8Bit(qgetenv("QT_QPA_EGLFS_KMS_CONFIG")));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(config.readAll()).object().value(QStringLiteral("device")).toString(),
              QStringLiteral("/dev/dri/card1"));

    for (const char *name : names)
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", saved);
}

#ifdef Q_OS_UNIX
TEST(DrmMode, ACardIsUsableWhenItOpensForReadingAndWriting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The null device opens for reading and writing, so it passes as usable although it is no
    // graphics card: opening is what decides.
    EXPECT_FALSE(DrmMode::Unusable(QStringLiteral("/dev/null")).has_value());
    const QString missing = folder.filePath(QStringLiteral("card1"));
    const auto reason = DrmMode::Unusable(missing);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reason->toStdString(),
              ("Cannot open the DRM device " + missing + " for reading and writing: No such file or directory.").toStdString());
}
#endif
