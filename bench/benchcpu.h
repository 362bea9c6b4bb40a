#pragma once

// Processor time of the running benchmark, of the whole process or of one
// of its threads, from getrusage and the threads' processor clocks.
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace BenchCpu {

inline double toSeconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// User and system time of all threads of the process, in seconds.
inline double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

// Processor time of a thread of this process, in seconds, through its
// processor clock (pthread_getcpuclockid), or -1.
inline double threadSeconds(pthread_t thread)
{
    clockid_t clock{};
    timespec t{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace BenchCpu
