// SPDX-License-Identifier: MIT
#include "app/Hosting/ISingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Corvanel::Weather {
namespace {

// The runtime folder is per user and private (0700), so another user can neither hold our lock
// nor plant a link in its place; the kernel drops the flock when the process dies.
QString LockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

class FlockSingleInstanceLock final : public ISingleInstanceLock
{
public:
    explicit FlockSingleInstanceLock(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        _fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (_fd < 0)
            return; // no lock possible: run as the first instance, like a platform without locks
        if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
            _held = true;
        } else {
            // Only a holder elsewhere makes this a second copy; a file system without locks
            // leaves it the first, like a platform without locks.
            _other = errno == EWOULDBLOCK;
            ::close(_fd);
            _fd = -1;
        }
    }

    ~FlockSingleInstanceLock() override
    {
        if (_fd >= 0)
            ::close(_fd);
    }

    bool IsFirstInstance() const override { return !_other; }

    void Release() override
    {
        if (!_held)
            return;
        _held = false;
        const int result = ::flock(_fd, LOCK_UN);
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (result != 0)
            throw std::runtime_error(std::string("flock unlock failed: ") + std::strerror(error));
    }

private:
    int _fd = -1;
    bool _held = false;
    bool _other = false;
};

} // namespace

std::unique_ptr<ISingleInstanceLock> CreateSingleInstanceLock(const QString &name)
{
    return std::make_unique<FlockSingleInstanceLock>(LockFolder() + QLatin1Char('/') + name + QStringLiteral(".lock"));
}

} // namespace Corvanel::Weather
