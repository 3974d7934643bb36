// SPDX-License-Identifier: MIT
// The program's entry point with the DRM card that --drm draws on taken from the first argument,
// so that a test can point the framebuffer mode at a card that is missing or unusable on any
// machine. The other arguments reach the entry point as they stand.
#include "app/Hosting/Program.h"

#include <QString>

#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString card = QString::fromLocal8Bit(argv[1]);
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return Corvanel::Weather::Program::Main(count, arguments.data(), {}, {}, card);
}
