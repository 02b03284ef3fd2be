/* Loaded into the window program with LD_PRELOAD by bench_window_first_frame: at the first
 * presented frame (SDL_UpdateWindowSurface for the software renderer, SDL_GL_SwapWindow for
 * GLES2) it writes the monotonic clock (nanoseconds) to the file named by
 * MILKATOS_FIRST_PRESENT_FILE and ends the process at once, so what is timed is start-up up to
 * that frame and nothing after it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>

#include "bench/probes/report_clock_and_exit.h"

typedef int (*UpdateFn)(void*);

int SDL_UpdateWindowSurface(void* window) {
    UpdateFn real = (UpdateFn)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    if (real) real(window);
    reportClockAndExit("MILKATOS_FIRST_PRESENT_FILE");
    return 0;
}

typedef void (*PresentFn)(void*);

void SDL_GL_SwapWindow(void* window) {
    PresentFn real = (PresentFn)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (real) real(window);
    reportClockAndExit("MILKATOS_FIRST_PRESENT_FILE");
}
