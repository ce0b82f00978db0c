# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant:
# std::thread and std::call_once need it). Programs are linked statically, so that they
# run from any folder with nothing installed; tests and probes run under Wine.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARNIVEL_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TARNIVEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNIVEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNIVEL_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TARNIVEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthread inside each program: no DLL to carry along; the
# functions of the runtime that nothing calls are dropped at the link.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")

# ctest runs the Windows programs through Wine, in a prefix of the build's own (made on
# first use) and without Wine's diagnostics on the error stream.
find_program(TARNIVEL_WINE NAMES wine)
if(TARNIVEL_WINE)
  set(TARNIVEL_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "The Wine prefix the tests run in")
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEPREFIX=${TARNIVEL_WINEPREFIX} ${TARNIVEL_WINE})
endif()
