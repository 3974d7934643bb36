// SPDX-License-Identifier: MIT
#include "app/Hosting/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <windows.h>

#include <atomic>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Hosting {

#ifdef Q_OS_WIN

namespace {
std::atomic<bool> g_requested = false;

BOOL WINAPI OnConsoleEvent(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && type != CTRL_CLOSE_EVENT)
        return FALSE;
    g_requested = true;
    // Runs on a thread of its own: the quit is queued to the loop, which runs it once it runs.
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &QCoreApplication::quit, Qt::QueuedConnection);
    return TRUE;
}
} // namespace

void TerminationSignals::Install()
{
    g_requested = false;
    ::SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
}

void TerminationSignals::Uninstall()
{
    ::SetConsoleCtrlHandler(&OnConsoleEvent, FALSE);
    g_requested = false;
}

bool TerminationSignals::Requested()
{
    return g_requested;
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::OnSignal() {}

#else

namespace {
constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int SignalCount = sizeof HandledSignals / sizeof HandledSignals[0];

// Made once and never closed: a handler still running on another thread must never write
// into a descriptor that has meanwhile been closed and reused.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_requested = 0;
struct sigaction g_previous[SignalCount];
bool g_installed[SignalCount] = {};

void OnPosixSignal(int)
{
    const int savedErrno = errno;
    g_requested = 1;
    const char byte = 1;
    // Async-signal-safe: one write, errors ignored (a full pipe already holds a quit).
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}

void Drain()
{
    char buffer[16];
    while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
    }
}
} // namespace

void TerminationSignals::Install()
{
    if (g_pipe[0] < 0) {
        int pipe[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe) != 0)
            return; // without the pipe the signals keep their default action
        g_pipe[0] = pipe[0];
        g_pipe[1] = pipe[1];
    }
    Drain();
    g_requested = 0;

    struct sigaction action = {};
    action.sa_handler = &OnPosixSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < SignalCount; ++i) {
        if (g_installed[i] || ::sigaction(HandledSignals[i], nullptr, &g_previous[i]) != 0)
            continue;
        if (g_previous[i].sa_handler == SIG_IGN)
            continue;
        g_installed[i] = ::sigaction(HandledSignals[i], &action, nullptr) == 0;
    }
}

void TerminationSignals::Uninstall()
{
    for (int i = 0; i < SignalCount; ++i) {
        if (g_installed[i])
            ::sigaction(HandledSignals[i], &g_previous[i], nullptr);
        g_installed[i] = false;
    }
    g_requested = 0;
}

bool TerminationSignals::Requested()
{
    return g_requested != 0;
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[1] < 0)
        return;
    _notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &TerminationSignals::OnSignal);
}

TerminationSignals::~TerminationSignals()
{
    delete _notifier;
}

void TerminationSignals::OnSignal()
{
    Drain();
    // Outside the loop (an event processed during the start) the quit does nothing; the start
    // then sees Requested before it enters the loop.
    QCoreApplication::quit();
}

#endif

} // namespace Corvanel::Weather::Hosting
