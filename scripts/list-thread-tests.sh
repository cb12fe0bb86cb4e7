#!/usr/bin/env bash
# Lists the tests that start a thread (into a build folder's thread-tests.txt, which labels
# them host-threads for ctest): runs the host test binary
# once with pthread_create wrapped so that each start is reported inside the running test.
# Usage: scripts/list-thread-tests.sh [build/default/inkblade_tests]
set -euo pipefail
binary=${1:-build/default/inkblade_tests}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/report.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>
int pthread_create(pthread_t* t, const pthread_attr_t* a, void* (*f)(void*), void* arg) {
  static int (*real)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  if (!real) real = dlsym(RTLD_NEXT, "pthread_create");
  static const char line[] = "\n@@thread-start@@\n";
  (void)!write(1, line, sizeof line - 1);
  return real(t, a, f, arg);
}
C
cc -shared -fPIC -O1 "$work/report.c" -o "$work/report.so" -ldl
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/report.so" "$binary" > "$work/out.txt" 2>/dev/null || true
awk '/^\[ RUN/ { test = $4 } /@@thread-start@@/ { if (test != "") print test }' "$work/out.txt" | sort -u
