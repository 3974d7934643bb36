// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Preferences/ISecretProtector.h"
#include "platform/Threading/CancellationToken.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <string>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace PreferencesTests {

// A protector whose protected form is readable in a golden file: "sealed:" + the bytes reversed.
class FakeSecretProtector final : public Corvanel::Weather::Services::ISecretProtector
{
public:
    QString Scheme() const override { return QStringLiteral("fake"); }
    QByteArray Protect(const QByteArray& plain) override
    {
        if (FailProtect)
            throw Corvanel::Weather::Services::SecretProtectionError("protection unavailable");
        return QByteArrayLiteral("sealed:") + Reversed(plain);
    }
    std::optional<QByteArray> Unprotect(const QByteArray& data) override
    {
        if (!data.startsWith("sealed:"))
            return std::nullopt;
        return Reversed(data.mid(7));
    }
    static QByteArray Reversed(const QByteArray& bytes)
    {
        std::string text = bytes.toStdString();
        std::reverse(text.begin(), text.end());
        return QByteArray::fromStdString(text);
    }
    bool FailProtect = false;
};

// A key test that records each call and answers when released (or at once when not gated).
class FakeKeyTester
{
public:
    struct Call
    {
        QString Key;
        std::optional<std::chrono::steady_clock::time_point> Deadline;
    };

    bool Test(const QString& key, const Corvanel::Platform::CancellationToken& token)
    {
        std::unique_lock lock(_mutex);
        _calls.push_back({key, token.Deadline()});
        _changed.notify_all();
        _changed.wait(lock, [this] { return !Gated || _released > 0; });
        if (Gated)
            --_released;
        if (Throw)
            throw std::runtime_error("test failed");
        return Answer;
    }

    void Release()
    {
        std::lock_guard lock(_mutex);
        ++_released;
        _changed.notify_all();
    }

    // Blocks until n calls have started (bounded, so a broken test fails instead of hanging).
    bool WaitForCalls(std::size_t n)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _calls.size() >= n; });
    }

    std::vector<Call> Calls()
    {
        std::lock_guard lock(_mutex);
        return _calls;
    }

    bool Answer = true;
    bool Throw = false;
    bool Gated = false;

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Call> _calls;
    int _released = 0;
};

inline QString Fixture(const char* name)
{
    return QStringLiteral(PREFERENCES_FIXTURES "/") + QString::fromLatin1(name);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Polls a condition that another thread makes true; bounded so a fault fails the test.
template <typename F>
bool Eventually(F condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace PreferencesTests
