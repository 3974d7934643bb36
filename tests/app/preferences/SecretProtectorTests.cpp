// SPDX-License-Identifier: MIT
#include "PreferencesTestSupport.h"

#include "app/Services/Preferences/ProtectedKeyText.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include "app/Services/Preferences/AesGcmSecretProtector.h"
#include "tests/FileSizeLimit.h"

#include <sys/stat.h>

namespace {

using Corvanel::Weather::Services::AesGcmSecretProtector;
using Corvanel::Weather::Services::ProtectedKeyText;
using Corvanel::Weather::Services::SecretProtectionError;
using PreferencesTests::ReadAll;
using PreferencesTests::WriteAll;

// Exercises the AES-GCM protector and the text form of protected keys against real folders, on
// systems other than Windows. Each test works in fresh temporary folders, so a key file is absent
// until the first Protect creates it or the test puts something in its place. Results are judged
// from both sides: by what Unprotect and Open return, and by the size, mode and bytes of the key
// file on disk. Mode gives the nine permission bits, or 0 when stat fails, which no expected mode
// here equals.
unsigned Mode(const QString& path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

TEST(AesGcmSecretProtector, ProtectsWithAPerUserKeyUnderTheDataFolderOfTheHome)
{
    QTemporaryDir home;
    // Set before the protector exists, so that its default folder lies in the temporary home and
    // not in that of whoever runs the tests.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    AesGcmSecretProtector protector; // the default folder
    EXPECT_EQ(protector.KeyFile(), home.filePath(QStringLiteral("data/tavelo/preferences.key")));

    const QString stored = ProtectedKeyText::Protect(protector, QStringLiteral("0123456789abcdef"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("protected:aes256gcm:")));
    EXPECT_FALSE(stored.contains(QStringLiteral("0123456789")));
    EXPECT_EQ(ProtectedKeyText::Open(protector, stored), QStringLiteral("0123456789abcdef"));
    EXPECT_NE(ProtectedKeyText::Protect(protector, QStringLiteral("0123456789abcdef")), stored); // fresh nonce

    // 32 bytes are the 256 bits an AES-256 key needs.
    EXPECT_EQ(ReadAll(protector.KeyFile()).size(), 32);
    EXPECT_EQ(Mode(protector.KeyFile()), 0600u);
    EXPECT_EQ(Mode(QFileInfo(protector.KeyFile()).absolutePath()), 0700u);
    qunsetenv("XDG_DATA_HOME");
}

TEST(AesGcmSecretProtector, AnAlteredValueOrAnotherKeyCannotBeOpened)
{
    QTemporaryDir home;
    AesGcmSecretProtector protector(home.filePath(QStringLiteral("one")));
    const QByteArray sealed = protector.Protect("secret");
    ASSERT_EQ(protector.Unprotect(sealed), QByteArray("secret"));

    QByteArray altered = sealed;
    // XOR with 1 flips a single bit; GCM authenticates what it decrypts, so that is enough to get
    // no value back.
    altered[14] = static_cast<char>(altered[14] ^ 1);
    EXPECT_FALSE(protector.Unprotect(altered));
    EXPECT_FALSE(protector.Unprotect(sealed.left(20)));

    AesGcmSecretProtector other(home.filePath(QStringLiteral("two")));
    EXPECT_FALSE(other.Unprotect(sealed)); // no key file there
    other.Protect("x");                     // now a different key
    EXPECT_FALSE(other.Unprotect(sealed));
    // An empty secret opens to an empty array, which is distinct from the nullopt of a failure.
    EXPECT_EQ(protector.Unprotect(protector.Protect(QByteArray())), QByteArray());
}

TEST(AesGcmSecretProtector, ADamagedKeyFileIsNeverReplaced)
{
    QTemporaryDir home;
    AesGcmSecretProtector protector(home.path());
    ASSERT_TRUE(WriteAll(protector.KeyFile(), "short"));
    // Five bytes cannot be the key. Overwriting them with a new one would leave values sealed
    // earlier impossible to open, so the call has to throw instead.
    EXPECT_THROW(protector.Protect("secret"), SecretProtectionError);
    EXPECT_EQ(ReadAll(protector.KeyFile()), QByteArray("short"));

    QTemporaryDir other; // nor is a FIFO in its place waited on
    AesGcmSecretProtector fifo(other.path());
    // A plain blocking open of a FIFO for reading waits until a writer comes, which would hang the
    // test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo.KeyFile()).constData(), 0600), 0);
    EXPECT_THROW(fifo.Protect("secret"), SecretProtectionError);
}

// A key file cut short by a full disk would be taken for a damaged one, and never replaced.
TEST(AesGcmSecretProtector, AKeyFileThatCannotBeWrittenWholeIsNotLeftBehind)
{
    QTemporaryDir home;
    AesGcmSecretProtector protector(home.path());
    // The limit of 16 bytes is half the key file, so the write fails midway. The code is 0 for the
    // expected exception and 1 if Protect succeeds.
    const int code = TestSupport::RunWithFileSizeLimit(16, [&] {
        try {
            protector.Protect("secret");
            return 1;
        } catch (const SecretProtectionError&) {
            return 0;
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(QFileInfo::exists(protector.KeyFile()));
    EXPECT_EQ(protector.Unprotect(protector.Protect("secret")), QByteArray("secret"));
}

TEST(ProtectedKeyText, PlainTextsPassAndForeignOrBrokenOnesDoNotOpen)
{
    QTemporaryDir home;
    AesGcmSecretProtector protector(home.path());
    EXPECT_EQ(ProtectedKeyText::Open(protector, QStringLiteral("plain")), QStringLiteral("plain"));
    // Another scheme, a body with characters outside the Base64 alphabet, and a bare prefix must
    // give no value rather than pass as plain text.
    EXPECT_FALSE(ProtectedKeyText::Open(protector, QStringLiteral("protected:dpapi:AAAA")));
    EXPECT_FALSE(ProtectedKeyText::Open(protector, QStringLiteral("protected:aes256gcm:***")));
    EXPECT_FALSE(ProtectedKeyText::Open(protector, QStringLiteral("protected:")));
}

} // namespace
#endif
