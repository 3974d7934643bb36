// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Preferences/ISecretProtector.h"

#include <QString>

namespace Corvanel::Weather::Services {

// AES-256-GCM with a random 32-byte key kept in a file of its own that only the user can read
// (folder 0700, file 0600), under the user's data folder. The stored form is
// nonce (12 bytes) + cipher text + tag (16 bytes).
class AesGcmSecretProtector final : public ISecretProtector
{
public:
    // keyFolder: where the key file lives; DefaultKeyFolder() in the program.
    explicit AesGcmSecretProtector(QString keyFolder = DefaultKeyFolder());

    QString Scheme() const override;
    QByteArray Protect(const QByteArray& plain) override;
    std::optional<QByteArray> Unprotect(const QByteArray& data) override;

    // "<user data folder>/tavelo".
    static QString DefaultKeyFolder();
    QString KeyFile() const;

private:
    std::optional<QByteArray> ReadKey() const;
    QByteArray ReadOrCreateKey();

    QString _keyFolder;
};

} // namespace Corvanel::Weather::Services
