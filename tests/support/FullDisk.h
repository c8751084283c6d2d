#pragma once

#include <csignal>
#include <sys/resource.h>

/** Does the work while every write is cut short after a file's first few bytes. Linux only. */
template <typename Work>
void withFullDisk (Work work)
{
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull { 60, usual.rlim_max };

    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &nearlyFull);
    work();
    setrlimit (RLIMIT_FSIZE, &usual);
}
