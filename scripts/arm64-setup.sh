#!/usr/bin/env bash
# Installs what the arm64 cross-build and its emulated test run need: Debian's aarch64 cross
# compiler, the arm64 builds of the game's libraries through multiarch, and qemu's user-mode
# emulator. Safe to run again: nothing is fetched when everything is there.
# Multiarch packages of both architectures must be the same version, so installing the arm64
# ones may bring the host's copies of shared libraries (libc6, ...) to the current point release.
set -euo pipefail
cd "$(dirname "$0")/.."
ARM64_PACKAGES=(
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev libcurl4-openssl-dev libgtest-dev
  # SDL_mixer's MIDI library needs a JACK: the one the host build already has (JACK 1),
  # because both architectures must carry the same one.
  libjack-dev libjack0
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  if [ "$(id -u)" -ne 0 ]; then sudo dpkg --add-architecture arm64; else dpkg --add-architecture arm64; fi
fi
bash scripts/setup.sh g++-aarch64-linux-gnu qemu-user file "${ARM64_PACKAGES[@]/%/:arm64}"
