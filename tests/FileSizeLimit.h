// SPDX-License-Identifier: MIT
#pragma once
// A full disk without a full disk: the code runs in a child process whose files cannot grow past
// a few bytes, so a write past them fails (EFBIG; SIGXFSZ is ignored) as it would with no space.
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

// The body's result as the child's exit code (0 to 255), or -1 when the child did not exit.
// The body runs in the child: it reports through its result, not through test assertions.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace TestSupport
