#!/bin/bash
# Builds the fuzz targets of the file readers with clang (in build-fuzz) and
# runs each for the given number of seconds (60 by default), starting from
# a few small valid files. Faults land in build-fuzz/fuzz/<reader>/crashes;
# a fault found joins the damaged-file corpus of the tests
# (tests/app/test_damaged_files.cpp) once it is mended.
#   tests/fuzz/run.sh [SECONDS] [READER...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(map scenario crt tec settings)
command -v clang++ >/dev/null || { echo "the fuzz targets need clang++"; exit 1; }

build=$PWD/build-fuzz
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHXM_FUZZ=ON -DHXM_BENCHMARKS=OFF
fi
cmake --build "$build" -j "${HXM_JOBS:-3}" --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for reader in "${readers[@]}"; do
    work=$build/fuzz/$reader
    mkdir -p "$work/corpus" "$work/crashes"
    HXM_FUZZ_SEEDS=$work/corpus xvfb-run -a "$build/tests/fuzz/fuzz_$reader"
    echo "== $reader: $seconds s =="
    xvfb-run -a "$build/tests/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$work/crashes/" "$work/corpus" || status=1
done
exit $status
