#!/bin/sh
# Builds the fuzz targets with clang into the folder given (default: build-fuzz at the
# repository root). Needs clang-14 and libclang-rt-14-dev.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build-fuzz}
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2
