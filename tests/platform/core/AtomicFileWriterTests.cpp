// SPDX-License-Identifier: MIT
#include "platform/Files/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include "tests/FileSizeLimit.h"

#include <sys/stat.h>
#endif

using namespace Corvanel::Platform;
using Outcome = AtomicFileWriter::Outcome;

// The cases need FIFOs, links and a file-size limit.
#ifndef Q_OS_WIN
namespace {

// Exercises AtomicFileWriter from two sides: one test makes the disk refuse the new bytes and
// expects the old content to survive, the other aims a write at the different things a path can
// name. Both build their scene in a fresh temporary directory with the helpers here. They judge
// the outcome twice, by the result the writer returns and by what then stands in the file system,
// since a correct report alone would not show that the old file was spared.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so a comparison with non-empty text fails instead
// of stopping the test.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, which looks at the entry itself: a link that points to a FIFO gives false. It also
// opens nothing, and opening a FIFO could block.
bool IsFifo(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Small texts fit in Qt's write buffer, whose failure to reach the disk used to go unseen; large
// ones are written past it.
TEST(AtomicFileWriter, AFullDiskLeavesTheOldFileAndNoTemporaryFile)
{
    struct Case {
        const char *Name;
        bool Copy;
        qsizetype Size;
    };
    const Case cases[] = {
        {"a small write", false, 300},
        {"a large write", false, 1 << 20},
        {"a small copy", true, 300},
        {"a large copy", true, 1 << 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("target.json"));
        const QString source = dir.filePath(QStringLiteral("source.json"));
        const QByteArray before = "the old text, which must stay";
        const QByteArray text(c.Size, 'n');
        // Both files are written before the limit applies, so the setup itself cannot run into it.
        Write(target, before);
        Write(source, text);

        // The lambda boils its verdict down to a number: 0 when the write failed and gave a
        // reason, 1 for anything else, including a write that claims success.
        const int code = TestSupport::RunWithFileSizeLimit(16, [&] {
            const auto result = c.Copy ? AtomicFileWriter::Copy(source, target) : AtomicFileWriter::Write(target, text);
            return result.State == Outcome::Failed && !result.Error.isEmpty() ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << "the write is reported as failed";
        EXPECT_EQ(Read(target), before);
        // Hidden and system entries are listed too, so a leftover temporary file with a leading
        // dot would show up. The list comes sorted by name, hence source before target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"source.json", "target.json"}));
    }
}

TEST(AtomicFileWriter, ReplacesFilesAndWhatStandsAtThePathButNothingElseThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    Write(at("file"), "old");
    Write(at("linked file"), "old");
    ASSERT_TRUE(QFile::link(at("linked file"), at("link to a file")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("linked fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(at("linked fifo"), at("link to a fifo")));
    ASSERT_TRUE(QDir().mkpath(at("folder")));

    struct Case {
        const char *Name;
        bool Written;
        const char *HoldsText; // where the new text is to be found
    };
    // Name is both the entry to write to and the trace label. "missing" is deliberately not
    // created above, so that case covers a target that does not exist yet.
    const Case cases[] = {
        {"file", true, "file"},
        {"link to a file", true, "linked file"},
        {"fifo", true, "fifo"},
        {"link to a fifo", false, nullptr},
        {"folder", false, nullptr},
        {"missing", true, "missing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = AtomicFileWriter::Write(at(c.Name), "new");
        EXPECT_EQ(result.IsWritten(), c.Written) << result.Error.toStdString();
        if (c.HoldsText) {
            EXPECT_EQ(Read(at(c.HoldsText)), "new");
        }
    }
    // The write went into "linked file", and the link must still be a link rather than a regular
    // file put in its place. The lines after it check that refused targets kept their type.
    EXPECT_TRUE(QFileInfo(at("link to a file")).isSymLink());
    EXPECT_TRUE(IsFifo(at("linked fifo")));
    EXPECT_TRUE(QFileInfo(at("link to a fifo")).isSymLink());
    EXPECT_TRUE(QFileInfo(at("folder")).isDir());
}

} // namespace
#endif
