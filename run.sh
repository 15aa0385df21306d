#!/bin/bash
# Installs what is missing, builds, and starts HXM on its runtime folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export HXMDIR="$PWD/build/runtime"
exec ./build/hxm
