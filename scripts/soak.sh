#!/bin/sh
# The long monkey and kill checks, on all levels side by side: soak.sh [ACTIONS] [KILLS] [BUILD_DIR], each per level.
set -eu
cd "$(dirname "$0")/.."
actions=${1:-1000000}
kills=${2:-63}
player=${3:-build}/cellarmoor-play

jobs=
for walkthrough in levels/level*/walkthrough.play; do
    number=$(echo "$walkthrough" | tr -cd 0-9)
    {
        "$player" "$walkthrough" --level "$number" --check monkey --seed 1000 --actions "$actions"
        [ "$kills" -eq 0 ] || "$player" "$walkthrough" --level "$number" --check kill --kills "$kills"
    } &
    jobs="$jobs $!"
done
status=0
for job in $jobs; do wait "$job" || status=1; done
exit $status
