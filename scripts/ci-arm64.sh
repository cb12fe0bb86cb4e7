#!/usr/bin/env bash
# The arm64 check: cross-builds the game and its tests for 64-bit ARM Linux (the processor of
# Android phones) and runs the test suite under qemu-aarch64, the game binary included.
# Tests labelled host-threads start threads; on machines where qemu's user-mode emulation
# hangs when a program starts a thread they are left out of the emulated run (and only
# there: the host suite runs them). Built at -O1 without debug info, and only the game and
# the test binary, to keep the step short.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/arm64-setup.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset arm64 "${launcher[@]}" >/dev/null
t=$(date +%s)
cmake --build --preset arm64
build_s=$(( $(date +%s) - t ))
file -L build/arm64/inkblade | grep -q "ARM aarch64" || { echo "arm64: the game is not an arm64 binary"; exit 1; }

# Can the emulator start a thread here?
probe=build/arm64/thread-probe
printf '#include <thread>\nint main() { std::thread t([] {}); t.join(); }\n' > "$probe.cpp"
aarch64-linux-gnu-g++ -O1 -pthread "$probe.cpp" -o "$probe"
if timeout 20 qemu-aarch64 "$probe"; then threads=yes; else threads=no; fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
t=$(date +%s)
ctest --preset arm64
labelled=$(ctest --test-dir build/arm64 -N -L host-threads | sed -n 's/^Total Tests: //p')
if [ "$threads" = yes ]; then
  ctest --test-dir build/arm64 -L host-threads -j 8 --timeout 300 --output-on-failure
  note="the $labelled thread-starting tests ran too"
else
  note="$labelled thread-starting tests (label host-threads) skipped: qemu-aarch64 hangs starting a thread on this machine"
fi
test_s=$(( $(date +%s) - t ))
echo "arm64: build ${build_s}s, tests ${test_s}s, whole step $(( $(date +%s) - start ))s; $note"
