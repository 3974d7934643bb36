// SPDX-License-Identifier: MIT
#include "platform/Files/BoundedFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Corvanel::Platform;
using Outcome = BoundedFileContent::Outcome;

namespace {

// Runs ReadBoundedFile over one path of each kind it must tell apart and compares state, bytes and
// error text with a table. The scene is laid out in a temporary directory first, and the table
// then holds full paths, so a file outside that directory fits in the same loop.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A limit of 64 bytes; none of the cases may wait on what it finds.
TEST(BoundedFileReader, OnlyARegularFileOfBoundedSizeIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    Write(at("small"), "abc");
    // 64 and 65 bytes pin the edge: the limit itself still counts as readable, one byte more does
    // not.
    Write(at("at the limit"), QByteArray(64, 'x'));
    Write(at("past the limit"), QByteArray(65, 'x'));
    ASSERT_TRUE(QDir().mkpath(at("folder")));
    ASSERT_TRUE(QFile::link(at("small"), at("link to a file")));
    ASSERT_TRUE(QFile::link(at("nothing"), at("dangling link")));
#ifndef Q_OS_WIN
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(at("link to zero")).constData()), 0);
#endif

    struct Case {
        QString Path;
        Outcome Expected;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {at("small"), Outcome::Read, "abc"},
        {at("at the limit"), Outcome::Read, QByteArray(64, 'x')},
        {at("past the limit"), Outcome::TooLarge, {}},
        {at("missing"), Outcome::Missing, {}},
        {at("folder"), Outcome::Directory, {}},
        {at("link to a file"), Outcome::Read, "abc"},
        {at("dangling link"), Outcome::Missing, {}},
#ifndef Q_OS_WIN
        {at("fifo"), Outcome::NotRegular, {}},
        {at("link to zero"), Outcome::NotRegular, {}},
        // A regular file that says it is empty and is not: the read itself stops past the limit.
        {QStringLiteral("/proc/self/status"), Outcome::TooLarge, {}},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const BoundedFileContent content = ReadBoundedFile(c.Path, 64);
        EXPECT_EQ(content.State, c.Expected);
        // A refused file yields no bytes at all: the 65-byte file gives an empty array, not its
        // first 64 bytes.
        EXPECT_EQ(content.Bytes, c.Bytes);
        // A missing file counts as an ordinary answer and carries no error text; the other
        // refusals must explain themselves.
        EXPECT_EQ(content.Error.isEmpty(), c.Expected == Outcome::Read || c.Expected == Outcome::Missing)
            << content.Error.toStdString();
        // Error texts must not give away the directory the file lies in.
        EXPECT_FALSE(content.Error.contains(dir.path()));
    }
}

} // namespace
