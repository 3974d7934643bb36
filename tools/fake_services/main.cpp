// SPDX-License-Identifier: MIT
// tavelo-fake-services: the local fake of the weather and alert services, for trying the program,
// end-to-end tests and benchmarks without the network.

#include "tools/fake_services/EndpointsFile.h"
#include "tools/fake_services/FakeWeatherServer.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <string>

using Corvanel::Tools::EndpointsFile;
using Corvanel::Tools::FakeServerOptions;
using Corvanel::Tools::FakeWeatherServer;

namespace {

// Runs the fake server as a command-line program until SIGINT or SIGTERM arrives. Arguments become
// server options, the stop signals are blocked, the server starts, an endpoints file is written if
// asked for, and the main thread then waits in sigwait. The signals have to be blocked before the
// server creates its threads, because threads inherit the mask. The exit code is 0 for help or a
// normal stop, 2 for bad arguments and 1 when listening or writing the file fails.
constexpr const char *Usage =
    "usage: tavelo-fake-services [--port N] [--delay-ms N] [--fail-status N] [--fail-mode timeout]\n"
    "                            [--hold-ms N] [--write-endpoints PATH]\n"
    "  --port N              listen on 127.0.0.1:N (default 0: a free port)\n"
    "  --delay-ms N          wait N ms before every answer\n"
    "  --fail-status N       answer every request with HTTP status N\n"
    "  --fail-mode timeout   hold every request unanswered (until the client gives up)\n"
    "  --hold-ms N           release a held request after N ms at most (default 30000)\n"
    "  --write-endpoints P   write a settings/endpoints.json at P pointing every service here\n";

// std::stoi stops at the first non-digit, so comparing used with the length rejects "80x". Text
// without a number and values too large for int throw, and end as nullopt too.
std::optional<int> Number(const std::string &text, int low, int high)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value >= low && value <= high)
            return value;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    FakeServerOptions options;
    std::string endpointsPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        // Help is handled above because it takes no value; whatever remains is an option and value
        // pair.
        if (i + 1 >= argc) {
            std::cerr << "missing value for " << arg << "\n" << Usage;
            return 2;
        }
        const std::string value = argv[++i];
        std::optional<int> n;
        // Number is called inside the condition, so a value out of range fails its branch and
        // falls to the final else: "--port 70000" is reported as a bad option.
        if (arg == "--port" && (n = Number(value, 0, 65535)))
            options.Port = *n;
        else if (arg == "--delay-ms" && (n = Number(value, 0, 600000)))
            options.Delay = std::chrono::milliseconds(*n);
        else if (arg == "--fail-status" && (n = Number(value, 100, 599)))
            options.FailStatus = *n;
        else if (arg == "--hold-ms" && (n = Number(value, 0, 600000)))
            options.HoldLimit = std::chrono::milliseconds(*n);
        else if (arg == "--fail-mode" && value == "timeout")
            options.FailTimeout = true;
        else if (arg == "--write-endpoints" && !value.empty())
            endpointsPath = value;
        else {
            std::cerr << "bad option: " << arg << " " << value << "\n" << Usage;
            return 2;
        }
    }

    // Every thread inherits the blocked signals, so only the sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    FakeWeatherServer server(options);
    if (!server.Start()) {
        std::cerr << "cannot listen on 127.0.0.1:" << options.Port << "\n";
        return 1;
    }
    // This has to follow Start, because with port 0 the real port is known only after binding.
    if (!endpointsPath.empty()) {
        std::string error;
        if (!EndpointsFile::Write(endpointsPath, server.BaseUrl(), error)) {
            std::cerr << error << "\n";
            return 1;
        }
        std::cerr << "endpoints written to " << endpointsPath << "\n";
    }
    // std::endl flushes, so a script reading the port through a pipe sees it at once.
    std::cout << "listening on 127.0.0.1:" << server.Port() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
