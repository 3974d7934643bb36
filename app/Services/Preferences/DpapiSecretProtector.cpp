// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/DpapiSecretProtector.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <wincrypt.h> // CryptProtectData, CryptUnprotectData (crypt32)

namespace Corvanel::Weather::Services {

namespace {

// Extra entropy binds the protected value to this one use.
constexpr char Entropy[] = "tavelo:atmospore_api_key";

// The blob borrows the array's buffer, so the array must outlive the system call that uses it. The
// cast is needed because DATA_BLOB has no const pointer; the calls here use such blobs as input
// only.
DATA_BLOB Blob(const QByteArray& data)
{
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(data.size());
    blob.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(data.constData()));
    return blob;
}

QByteArray TakeBlob(DATA_BLOB& blob)
{
    QByteArray data(reinterpret_cast<const char*>(blob.pbData), static_cast<qsizetype>(blob.cbData));
    // The system's buffer can hold the plain secret, so it is wiped after the copy and before it
    // is freed.
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    blob.pbData = nullptr;
    return data;
}

} // namespace

QString DpapiSecretProtector::Scheme() const
{
    return QStringLiteral("dpapi");
}

QByteArray DpapiSecretProtector::Protect(const QByteArray& plain)
{
    // Kept in a named local because the blob only points into it. Unprotect must build the same
    // bytes, or the value does not open.
    const QByteArray entropyBytes(Entropy, static_cast<qsizetype>(sizeof(Entropy) - 1));
    DATA_BLOB input = Blob(plain);
    DATA_BLOB entropy = Blob(entropyBytes);
    DATA_BLOB output{};
    // With prompts forbidden, the call fails instead of showing a window.
    if (!CryptProtectData(&input, L"Tavelo Forecast", &entropy, nullptr, nullptr,
                          CRYPTPROTECT_UI_FORBIDDEN, &output))
        throw SecretProtectionError("The secret could not be protected by the system.");
    return TakeBlob(output);
}

std::optional<QByteArray> DpapiSecretProtector::Unprotect(const QByteArray& data)
{
    const QByteArray entropyBytes(Entropy, static_cast<qsizetype>(sizeof(Entropy) - 1));
    DATA_BLOB input = Blob(data);
    DATA_BLOB entropy = Blob(entropyBytes);
    DATA_BLOB output{};
    // A failure here is an expected outcome, so it gives no value where Protect throws.
    if (!CryptUnprotectData(&input, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &output))
        return std::nullopt;
    return TakeBlob(output);
}

} // namespace Corvanel::Weather::Services
