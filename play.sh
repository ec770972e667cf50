#!/bin/sh
# Installs what is missing, builds the game and starts it. Options go to the game; see --help.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
cmake -S "$root" --preset release --log-level=WARNING >/dev/null
cmake --build "$root/build" --target game >&2
exec "$root/build/cellarmoor" "$@"
