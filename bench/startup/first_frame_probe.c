// Preloaded into a program to time it: on the program's first presented frame it writes the monotonic clock
// and the CPU time the process has used so far, both in nanoseconds, to the file named by FIRST_FRAME_FILE and
// ends the program at once.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*present)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  struct timespec now, cpu;
  clock_gettime(CLOCK_MONOTONIC, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  const char* file = getenv("FIRST_FRAME_FILE");
  FILE* out = file ? fopen(file, "w") : NULL;
  if (out) {
    fprintf(out, "%lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
            (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    fclose(out);
  }
  _exit(0);
}
