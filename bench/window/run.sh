#!/bin/sh
# Measures the game's window beside a bare SDL2 program: first frame, memory, and the processor at rest.
# Run it on a display of its own: xvfb-run -s '-screen 0 1600x960x24' bench/window/run.sh [BUILD_DIR]
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The yardstick's picture is a backdrop of median size, which is baked in bands.
package="$build/Publish/Cellarmoor - 01.cmpk"
unzip -p "$package" "$(unzip -l "$package" '*.bands' | sort -rn | awk '/bands$/ && ++n == 18 { print $4 }')" >"$work/room.bands"

launch() { LAUNCHED=$(date +%s%N) "$@"; }
for _ in 1 2 3 4 5 6 7; do
    launch "$build/cellarmoor-bench-bare" "$work/room.bands" >>"$work/bare"
    launch "$build/cellarmoor-bench-tour" 0 >>"$work/game"
done
median() { grep "$1" "$2" | sort -n -k"$3" | sed -n 4p; }
echo "bare: $(median first "$work/bare" 3), $(median resident "$work/bare" 2)"
echo "game: $(median first "$work/game" 3)"

"$build/cellarmoor-bench-tour" 3 >"$work/tour"
echo "game: at most $(grep 'in a level' "$work/tour" | sort -n -k2 | tail -n 1)"
grep round "$work/tour" | sed 's/^/game: /'

"$build/cellarmoor" --data-dir "$work/data" &
game=$!
at_rest() {
    ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
    sleep 2
    before=$(ticks)
    sleep 20
    awk "BEGIN { printf \"game: %.2f%% of a core %s\\n\", ($(ticks) - $before) * 100 / $(getconf CLK_TCK) / 20, \"$1\" }"
}
# Stage units, on a screen of twice their size.
click() { xdotool mousemove $(($1 * 2)) $(($2 * 2)) click 1 sleep 2; }
sleep 3
click 254 388
at_rest "in the menu"
click 190 150
click 290 410
click 656 421
at_rest "in a level with music"
kill "$game"
wait "$game"
ls "$work"/data/*01*.sqlite >/dev/null
