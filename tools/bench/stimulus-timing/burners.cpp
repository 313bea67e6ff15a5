/*
 * Forks child processes that each spin one core until they are killed. start records their pids,
 * and stop, which the destructor also runs, kills and then reaps every recorded child. Each child
 * asks the kernel for SIGKILL when its parent dies, and exits at once if the parent is already
 * gone.
 */
#include "burners.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

CpuBurners::~CpuBurners()
{
    stop();
}

bool CpuBurners::start(int count)
{
    const pid_t parent = getpid();
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            // Only async-signal-safe calls here: the parent has threads.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(0);
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        m_children.push_back(child);
    }
    return true;
}

void CpuBurners::stop()
{
    for (const pid_t child : m_children)
        kill(child, SIGKILL);
    for (const pid_t child : m_children)
        waitpid(child, nullptr, 0);
    m_children.clear();
}
