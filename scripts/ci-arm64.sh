#!/usr/bin/env bash
# The arm64 check: cross-builds the game and its tests for 64-bit ARM Linux (the processor of
# Android phones) and runs the test suite under qemu-aarch64, the game binary included.
# On machines where qemu's user-mode emulation hangs when a program starts a thread, the tests
# that start one are labelled host-threads (found by running the host test binary) and left
# out of the emulated run only; the host suite runs them. Built at -O1 without debug info, and only the game and
# the test binary, to keep the step short.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/arm64-setup.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset arm64 "${launcher[@]}" >/dev/null
t=$(date +%s)
cmake --build --preset arm64 --parallel "$(nproc)"
build_s=$(( $(date +%s) - t ))
file -L build/arm64/inkblade | grep -q "ARM aarch64" || { echo "arm64: the game is not an arm64 binary"; exit 1; }

# Can the emulator start a thread here?
probe=build/arm64/thread-probe
printf '#include <thread>\nint main() { std::thread t([] {}); t.join(); }\n' > "$probe.cpp"
aarch64-linux-gnu-g++ -O1 -pthread "$probe.cpp" -o "$probe"
if timeout 20 qemu-aarch64 "$probe"; then threads=yes; else threads=no; fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The monkey plays its 200,000 events on the machine itself and under the sanitizers; under the
# emulator every seed still plays, a fifth as long, to catch what only arm64 would do.
export INKBLADE_MONKEY_EVENTS=2500
# Emulated tests are CPU-bound: one a core, so that a long one (the endless bot, the gallery)
# runs at the emulator's full pace instead of sharing a core with seven others and timing out
# on a 2-core machine (each test's bound under the emulator is set in CMakeLists.txt).
jobs=(-j "$(nproc)")
t=$(date +%s)
if [ "$threads" = yes ]; then
  rm -f build/arm64/thread-tests.txt
  ctest --preset arm64 "${jobs[@]}"
  note="all $(ctest --test-dir build/arm64 -N | sed -n 's/^Total Tests: //p') tests ran, the thread-starting ones too: qemu starts threads here"
else
  # Label the thread-starting tests from the host test binary (same sources), then leave them out.
  host=build/default/inkblade_tests
  [ -x "$host" ] || cmake --build --preset default --target inkblade_tests
  bash scripts/list-thread-tests.sh "$host" > build/arm64/thread-tests.txt
  ctest --preset arm64 "${jobs[@]}" -LE host-threads
  note="$(ctest --test-dir build/arm64 -N -L host-threads | sed -n 's/^Total Tests: //p') thread-starting tests (label host-threads) skipped: qemu-aarch64 hangs starting a thread on this machine"
fi
test_s=$(( $(date +%s) - t ))
echo "arm64: build ${build_s}s, tests ${test_s}s, whole step $(( $(date +%s) - start ))s; $note"
