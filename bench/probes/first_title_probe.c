/* Loaded into the headless runner with LD_PRELOAD by bench_headless_first_title_frame: when the
 * event log line "scene TitleScene" is written (the title becomes the running scene in the
 * first frame), it writes the monotonic clock (nanoseconds) to the file named by
 * MILKATOS_FIRST_TITLE_FILE and ends the process at once, so what is timed is start-up up to the
 * title and nothing after it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "bench/probes/report_clock_and_exit.h"

typedef size_t (*WriteFn)(const void*, size_t, size_t, FILE*);

static const char kTitleLine[] = "scene TitleScene";

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    if (size * count >= sizeof kTitleLine - 1 &&
        memmem(data, size * count, kTitleLine, sizeof kTitleLine - 1)) {
        reportClockAndExit("MILKATOS_FIRST_TITLE_FILE");
    }
    WriteFn real = (WriteFn)dlsym(RTLD_NEXT, "fwrite");
    return real ? real(data, size, count, stream) : 0;
}
