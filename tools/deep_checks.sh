#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks that go beyond the plain test run: the whole test suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (any finding fails), a seeded random
# session of tens of thousands of events under the same sanitizers, valgrind over a long
# driver session (nothing may be lost), a short soak of the real window under Xvfb (no
# crash, no error box, flat memory), the web edition in headless Chromium
# (tools/web_checks.sh), the Windows edition under Wine (tools/windows_checks.sh), and
# the Debian package installed, used and purged in
# a fresh minimal Debian root (tools/package_check.sh). Run from the repository's top
# folder after tools/setup.sh --all and a build in ./build; builds in build-sanitize.
# Each stage starts with a header; the end says how long it all took.
set -eu
build=build-sanitize
started=$(date +%s)
stages=8
stage=0
begin() {
  stage=$((stage + 1))
  elapsed=$(($(date +%s) - started))
  printf '\n=== deep checks %d/%d: %s (at %d min %02d s)\n' "$stage" "$stages" "$1" $((elapsed / 60)) $((elapsed % 60))
}

begin "build with AddressSanitizer and UndefinedBehaviorSanitizer in $build"
cmake --preset sanitize
cmake --build --preset sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"

begin "the test suite under the sanitizers"
ctest --preset sanitize

begin "a seeded random session of 40000 events under the sanitizers"
"$build/bin/tarnivel-random" 40000 20261215

begin "valgrind leak check of a long driver session"
valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
  --error-exitcode=1 --quiet build/bin/tarnivel-script tests/driver/long_session.script >/dev/null

begin "a 20-second soak of the real window"
SOAK_SEED=2024 tools/soak.sh 20

begin "the web edition in headless Chromium"
tools/web_checks.sh

begin "the Windows edition under Wine"
tools/windows_checks.sh

begin "the Debian package in a fresh Debian 12 root"
tools/package_check.sh

elapsed=$(($(date +%s) - started))
printf '\n=== deep checks: all %d stages clean in %d min %02d s\n' "$stages" $((elapsed / 60)) $((elapsed % 60))
