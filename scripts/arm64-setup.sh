#!/usr/bin/env bash
# Installs what the arm64 cross-build and its emulated test run need: Debian's aarch64 cross
# compiler, the arm64 builds of the game's libraries through multiarch, and qemu's user-mode
# emulator. Safe to run again: nothing is fetched when everything is there.
set -euo pipefail
HOST_PACKAGES=(g++-aarch64-linux-gnu qemu-user cmake pkg-config file)
ARM64_PACKAGES=(
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev libcurl4-openssl-dev libgtest-dev
  # SDL_mixer's MIDI library needs a JACK: the one the host build already has (JACK 1),
  # because both architectures must carry the same one.
  libjack-dev libjack0
)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $SUDO dpkg --add-architecture arm64
fi
wanted=("${HOST_PACKAGES[@]}" nlohmann-json3-dev)
for p in "${ARM64_PACKAGES[@]}"; do wanted+=("$p:arm64"); done
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "arm64-setup: all packages present"
  exit 0
fi
# The package lists must know arm64 (new architecture) and match the host's versions:
# multiarch packages of both architectures must be the same version, which may upgrade the
# host's copies of shared libraries such as libc6 to the current point release.
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
