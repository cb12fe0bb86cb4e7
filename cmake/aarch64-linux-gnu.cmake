# Cross-build for 64-bit ARM Linux (what Android phones run) with Debian's aarch64 cross
# compiler and the arm64 libraries installed through multiarch (scripts/arm64-setup.sh).
# Test binaries run under qemu's user-mode emulator, so ctest works as on the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Multiarch keeps arm64 libraries in /usr/lib/aarch64-linux-gnu beside the host's ones:
# find_package and find_library look there and nowhere host-specific.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config must see only the arm64 .pc files (and the architecture-independent ones).
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_program(INKBLADE_QEMU_AARCH64 qemu-aarch64)
if(INKBLADE_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INKBLADE_QEMU_AARCH64})
endif()
