#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

/// The id of a process that has ended (a child forked, exited and reaped), as
/// a temporary's writer killed in an earlier run would be; -1 when fork fails.
inline pid_t goneProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace testing_support
