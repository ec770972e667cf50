#!/bin/sh
# Installs what is missing, builds everything and runs the tests. Options go to ctest, such as -R Record.
set -eu
cd "$(dirname "$0")"

scripts/install-packages.sh test
cmake --preset release
cmake --build --preset release
exec ctest --preset release --parallel "$(getconf _NPROCESSORS_ONLN)" "$@"
