#pragma once
// Processes a test starts, with everything they start in turn (a session bus, an X server, a
// compositor's helpers), in a process group of their own that the test stops as a whole.

#include <QProcess>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ProcessGroup {

// Once, at the test's start: orphans of the started processes (a bus daemon whose starter has
// ended) become the test's children, so that Stop can reap them.
inline void AdoptOrphans()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

// Before QProcess::start: the process leads a group of its own.
inline void Lead(QProcess& process)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

// Stops and reaps whatever is left of the group; call it once the leader has finished.
inline void Stop(pid_t group)
{
    ::kill(-group, SIGKILL);
    while (::waitpid(-group, nullptr, 0) > 0) {
    }
}

} // namespace ProcessGroup
