#!/bin/bash
# Installs the Debian packages the build and the tests need, when missing,
# and configures and builds one build folder: tools/setup.sh BUILD_DIR [cmake args...]
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi

build_dir=$1
shift
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja "$@"
fi
cmake --build "$build_dir" -j "$(nproc)"
