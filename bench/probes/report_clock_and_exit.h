/* What both start-up probes do at the moment they time: write the monotonic clock (nanoseconds)
 * to the file named by the environment variable, and end the process at once, so nothing after
 * that moment is timed. */
#ifndef MILKATOS_BENCH_PROBES_REPORT_CLOCK_AND_EXIT_H
#define MILKATOS_BENCH_PROBES_REPORT_CLOCK_AND_EXIT_H

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void reportClockAndExit(const char* fileVariable) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv(fileVariable);
    if (path) {
        FILE* f = fopen(path, "w");
        if (f) {
            fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            fclose(f);
        }
    }
    _exit(0);
}

#endif
