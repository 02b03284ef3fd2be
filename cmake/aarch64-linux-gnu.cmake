# Cross build for 64-bit ARM Linux (the phone's processor) with Debian's cross toolchain
# (crossbuild-essential-arm64) against Debian's arm64 libraries installed through multiarch
# (`dpkg --add-architecture arm64`, libNAME-dev:arm64): scripts/install-deps --arm64 sets both up.
# The programs it builds run here under qemu's user-mode emulator, which is also how ctest runs
# them (CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live beside the build machine's in /usr/lib/aarch64-linux-gnu and share
# /usr/include: search the machine's own prefixes, where CMake picks the aarch64 library folder.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH
    "pkg-config for the arm64 libraries")

# The emulator finds the arm64 loader and libraries where multiarch put them (/lib/ld-linux-aarch64.so.1).
find_program(MILKATOS_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MILKATOS_QEMU_AARCH64})
# What the tests run on the target's side: its loader (to list a library's needs) and its JVM
# (Debian's openjdk-17-jre-headless:arm64, installed beside the build machine's).
set(MILKATOS_TARGET_LOADER /lib/ld-linux-aarch64.so.1)
set(MILKATOS_TARGET_JAVA_HOME /usr/lib/jvm/java-17-openjdk-arm64)
