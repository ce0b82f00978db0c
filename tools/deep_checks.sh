#!/bin/sh
# The checks that go beyond the plain test run: the whole test suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer (any finding fails), a seeded random
# session of tens of thousands of events under the same sanitizers, valgrind over a long
# driver session (nothing may be lost), and a short soak of the real window under Xvfb
# (no crash, no error box, flat memory). Run from the repository's top folder after
# tools/setup.sh and a build in ./build; builds in build-sanitize.
set -eu
build=build-sanitize
cmake -S . -B "$build" -DTARNIVEL_SANITIZE=address,undefined -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure
"$build/bin/tarnivel-random" 40000 20261215
valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
  --error-exitcode=1 --quiet build/bin/tarnivel-script tests/driver/long_session.script >/dev/null
SOAK_SEED=2024 tools/soak.sh 20
echo "sanitizers, random session, leak check and soak: clean"
