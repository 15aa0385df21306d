#!/bin/bash
# Installs what is missing, builds, and runs every test: the normal build,
# then a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The timing programs are built and run from the normal build only.
tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DHXM_SANITIZE=ON -DHXM_BENCHMARKS=OFF

# GTK and fontconfig keep caches alive to the end of the process, which the
# leak checker would report as ours; memory errors are still caught.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each test executable runs as a few shards side by side, each shard's tests
# in one process. The fixture puts back all state a test can touch; to check
# that, run with GTEST_SHUFFLE=1 and a few GTEST_RANDOM_SEED values.
echo "== sanitizer build tests =="
xvfb-run -a ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== normal build tests =="
xvfb-run -a ctest --test-dir build --output-on-failure -j "$jobs"
