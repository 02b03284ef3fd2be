/* Loaded into the window program with LD_PRELOAD by bench_window_first_frame: at the first
 * presented frame (SDL_UpdateWindowSurface for the software renderer, SDL_GL_SwapWindow for
 * GLES2) it writes the monotonic clock (nanoseconds) to the file named by
 * MILKATOS_FIRST_PRESENT_FILE and ends the process at once, so what is timed is start-up up to
 * that frame and nothing after it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*PresentFn)(void*);

static void reportAndExit(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("MILKATOS_FIRST_PRESENT_FILE");
    if (path) {
        FILE* f = fopen(path, "w");
        if (f) {
            fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            fclose(f);
        }
    }
    _exit(0);
}

void SDL_RenderPresent(void* renderer) {
    PresentFn real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (real) real(renderer);
    reportAndExit();
}

typedef int (*UpdateFn)(void*);

int SDL_UpdateWindowSurface(void* window) {
    UpdateFn real = (UpdateFn)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    if (real) real(window);
    reportAndExit();
    return 0;
}

void SDL_GL_SwapWindow(void* window) {
    PresentFn real = (PresentFn)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (real) real(window);
    reportAndExit();
}
