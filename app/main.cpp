// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2];

void OnSignal(int)
{
    const char one = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &one, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavelo Forecast"));

    // SIGTERM and SIGINT end the event loop in order, so exit handling runs.
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe);
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);

    QTextStream(stdout) << "Starting Tavelo Forecast..." << Qt::endl;
    const int code = QCoreApplication::exec();
    QTextStream(stdout) << "Application exited with code " << code << Qt::endl;
    return code;
}
