// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/AesGcmSecretProtector.h"

#include "platform/Files/AtomicFileWriter.h"
#include "platform/Files/BoundedFileReader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Corvanel::Weather::Services {

namespace {

// Encrypts and decrypts a secret with AES-256-GCM under a key kept in a file. Protect gets the key
// from ReadOrCreateKey, which makes the file on first use, and returns nonce, cipher text and tag
// in one buffer. Unprotect cuts such a buffer apart and only reads the key. Both feed in the same
// associated data, so a change to that text would make stored values unreadable. A failure to
// protect throws, while a failure to open gives no value.
constexpr int KeyBytes = 32;
constexpr int NonceBytes = 12;
constexpr int TagBytes = 16;
// Binds the cipher text to its one use, so it cannot be passed off as another secret.
constexpr char AssociatedData[] = "tavelo:atmospore_api_key";

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const auto* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// data() detaches a shared QByteArray, so OpenSSL writes into this array's own memory and not into
// a buffer that other copies still use.
auto* Bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

AesGcmSecretProtector::AesGcmSecretProtector(QString keyFolder) : _keyFolder(std::move(keyFolder)) {}

QString AesGcmSecretProtector::Scheme() const
{
    return QStringLiteral("aes256gcm");
}

QString AesGcmSecretProtector::DefaultKeyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavelo");
}

QString AesGcmSecretProtector::KeyFile() const
{
    return QDir(_keyFolder).filePath(QStringLiteral("preferences.key"));
}

std::optional<QByteArray> AesGcmSecretProtector::ReadKey() const
{
    auto content = Platform::ReadBoundedFile(KeyFile(), KeyBytes);
    // The cipher takes 32 bytes from the bare pointer it is given, so a shorter key must be
    // refused here or it would read past the end.
    if (!content.IsRead() || content.Bytes.size() != KeyBytes)
        return std::nullopt;
    return std::move(content.Bytes);
}

QByteArray AesGcmSecretProtector::ReadOrCreateKey()
{
    if (QFile::exists(KeyFile())) {
        // Never replaced: a new key would make every value protected with the old one unreadable.
        if (auto key = ReadKey())
            return *key;
        // Reached when the file exists but cannot be read or does not hold exactly 32 bytes.
        throw SecretProtectionError("The key file of the protected preferences cannot be read.");
    }
    // QDir takes an empty path as the current directory, so without this check the key would land
    // wherever the program was started.
    if (_keyFolder.isEmpty() || !QDir().mkpath(_keyFolder))
        throw SecretProtectionError("The folder of the key file cannot be created.");
    QFile::setPermissions(_keyFolder, OwnerOnlyFolder);

    QByteArray key(KeyBytes, Qt::Uninitialized);
    if (RAND_bytes(Bytes(key), KeyBytes) != 1)
        throw SecretProtectionError("No random key could be generated.");
    // Owner only from before the key is written into it; a key file that is not whole on the
    // disk would cost every value protected with it.
    Platform::AtomicWriteOptions ownerOnly;
    ownerOnly.OwnerOnly = true;
    // The key is returned only after it has been written; otherwise a value could be encrypted
    // with a key that is lost when this call ends.
    if (!Platform::AtomicFileWriter::Write(KeyFile(), key, ownerOnly).IsWritten())
        throw SecretProtectionError("The key file of the protected preferences cannot be written.");
    return key;
}

QByteArray AesGcmSecretProtector::Protect(const QByteArray& plain)
{
    const QByteArray key = ReadOrCreateKey();
    // GCM cipher text is as long as the plain text, so a secret of 20 bytes takes 12 + 20 + 16 =
    // 48 bytes.
    QByteArray out(NonceBytes + plain.size() + TagBytes, Qt::Uninitialized);
    unsigned char* nonce = Bytes(out);
    // Each call needs a fresh nonce, because GCM loses its protection when one is repeated under
    // the same key. It is no secret and stays at the front for Unprotect.
    if (RAND_bytes(nonce, NonceBytes) != 1)
        throw SecretProtectionError("No random nonce could be generated.");

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce set. The update with a null output feeds in the associated data without its
    // terminating zero. The chain stops at the first step that fails.
    bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) == 1 &&
              EVP_EncryptInit_ex(context.get(), nullptr, nullptr, Bytes(key), nonce) == 1 &&
              EVP_EncryptUpdate(context.get(), nullptr, &length,
                                reinterpret_cast<const unsigned char*>(AssociatedData),
                                static_cast<int>(sizeof(AssociatedData) - 1)) == 1;
    int written = 0;
    // An empty secret has no cipher text; the result is then just nonce and tag, 28 bytes.
    if (ok && !plain.isEmpty()) {
        ok = EVP_EncryptUpdate(context.get(), nonce + NonceBytes, &length, Bytes(plain),
                               static_cast<int>(plain.size())) == 1;
        written = length;
    }
    // The tag exists only once the encryption is finalised, so it is fetched last and placed right
    // behind the cipher text.
    ok = ok && EVP_EncryptFinal_ex(context.get(), nonce + NonceBytes + written, &length) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagBytes,
                             nonce + NonceBytes + plain.size()) == 1;
    if (!ok)
        throw SecretProtectionError("The secret could not be encrypted.");
    return out;
}

std::optional<QByteArray> AesGcmSecretProtector::Unprotect(const QByteArray& data)
{
    // Shorter data cannot hold both nonce and tag, and would make cipherBytes negative.
    if (data.size() < NonceBytes + TagBytes)
        return std::nullopt;
    // No key is created here, since a new one could not open data that already exists.
    const auto key = ReadKey();
    if (!key)
        return std::nullopt;

    const qsizetype cipherBytes = data.size() - NonceBytes - TagBytes;
    const unsigned char* nonce = Bytes(data);
    QByteArray tag = data.right(TagBytes);
    QByteArray plain(cipherBytes, Qt::Uninitialized);

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) == 1 &&
              EVP_DecryptInit_ex(context.get(), nullptr, nullptr, Bytes(*key), nonce) == 1 &&
              EVP_DecryptUpdate(context.get(), nullptr, &length,
                                reinterpret_cast<const unsigned char*>(AssociatedData),
                                static_cast<int>(sizeof(AssociatedData) - 1)) == 1;
    int written = 0;
    if (ok && cipherBytes > 0) {
        ok = EVP_DecryptUpdate(context.get(), Bytes(plain), &length, nonce + NonceBytes,
                               static_cast<int>(cipherBytes)) == 1;
        written = length;
    }
    // The expected tag must be set before the final step, which compares it. Until that succeeds
    // plain holds unverified bytes, so it is returned only afterwards.
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagBytes, Bytes(tag)) == 1 &&
         EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &length) == 1;
    if (!ok)
        return std::nullopt; // wrong key or altered data: the tag does not match
    return plain;
}

} // namespace Corvanel::Weather::Services
