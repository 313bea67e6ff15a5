#pragma once

#include <vector>

#include <sys/types.h>

// Child processes that keep a core busy each, as other programs on a busy machine do,
// until stopped (or until this process ends: they die with it).
class CpuBurners
{
public:
    CpuBurners() = default;
    ~CpuBurners();
    CpuBurners(const CpuBurners &) = delete;
    CpuBurners &operator=(const CpuBurners &) = delete;

    // Starts `count` burners; false when a fork failed (those started keep running).
    bool start(int count);
    // Kills and reaps the burners this object started.
    void stop();
    int running() const { return static_cast<int>(m_children.size()); }

private:
    std::vector<pid_t> m_children;
};
