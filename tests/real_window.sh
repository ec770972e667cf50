#!/bin/sh
# Plays the real game with real pointer events: takes an item, uses it, quits, starts again and continues.
# Run it on a display of its own: xvfb-run tests/real_window.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
# Under the sanitizer, this run leaves leaks to the other tests: the desktop bus's library keeps a block to the end,
# and without a graphics card the game tries OpenGL and puts it away again, which leaks a block in Mesa's software
# driver that is unloaded before the sanitizer can name it.
export LSAN_OPTIONS=detect_leaks=0
read -r width height <<END
$(xdotool getdisplaygeometry)
END

# The headless player says where things are: locate NAME COMMANDS gives the screen point of NAME after COMMANDS.
locate() {
    printf '%s\nsettle\ntree\n' "$2" | tr ';' '\n' | "$build/cellarmoor-play" | tail -n 1 |
        jq -er --arg name "$1" "[.. | objects | select(.name == \$name and .point) | .point][0] |
            \"\\(.[0] * $width / 800 | round) \\(.[1] * $height / 480 | round)\""
}
menu='wait 3000'
holding='open 1;play;goto zoom4;take 1'
continue_btn=$(locate continue_btn "$menu")
icon=$(locate Btn "$menu;tap continue_btn")
# The package of the catalogue's first row, which that icon opens.
first=$(sed -n 's/.*pathSWF="\([^"]*\)".*/\1/p' "$build/Publish/Product.xml" | head -n 1)
playbtn=$(locate playbtn 'open 1')
continuebtn=$(locate continuebtn "$holding;open 1")
backbtn=$(locate backbtn 'open 1;tap playbtn')
sandcastle=$(locate zoom4 'open 1;play')
mud=$(locate zoom2 'open 1;play')
digger=$(locate pt1 'open 1;play;goto zoom4')
downbtn=$(locate downbtn "$holding")
slot=$(locate i1 "$holding")
thit=$(locate thit "$holding;goto zoom2")
paddle=$(locate pt2 "$holding;goto zoom2;drag 1 mudMc.thit")

click() { xdotool mousemove $1 click 1; }
drag() { xdotool mousemove $1 mousedown 1 sleep 0.1 mousemove $2 sleep 0.1 mouseup 1; }
logged() { grep -q "$1" "$work/log"; }
recorded() {
    for file in "$work"/data/*01*.sqlite; do
        [ -f "$file" ] && sqlite3 -readonly "$file" 'SELECT key, value FROM entries' 2>/dev/null | grep -qx "$1" && return
    done
    return 1
}

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

# repeat ACTION CONDITION: no step depends on how fast the machine is.
repeat() {
    for _ in $(seq 100); do
        eval "$1"
        sleep 0.3
        if eval "$2"; then return; fi
    done
    fail "'$1' did not lead to '$2'"
}

open_level() {
    SDL_AUDIODRIVER=dummy "$build/cellarmoor" --verbose --data-dir "$work/data" >"$work/log" 2>&1 &
    game=$!
    repeat : 'logged "loader completed"'
    # Without a window manager nobody else gives the window the keyboard.
    xdotool search --onlyvisible --name Cellarmoor windowfocus --sync
    click "$continue_btn"
    repeat 'click "$icon"' 'logged "Loading $first"'
}

quit() {
    xdotool key Escape
    wait "$game" || fail "the game ended with status $?"
    game=
}

open_level
repeat 'click "$playbtn"' 'recorded "langvar|i1"'
repeat 'click "$backbtn"' 'recorded "labelname|smain1"'
repeat 'click "$sandcastle"' 'recorded "labelname|szoom4"'
repeat 'click "$digger"' 'recorded "tool_taken|b1"'
repeat 'click "$downbtn"' 'recorded "labelname|smain1"'
repeat 'click "$mud"' 'recorded "labelname|szoom2"'
repeat 'drag "$slot" "$thit"' 'recorded "tool_hitted|b1"'
quit

# Only a game that resumes at the dug-up mud has the paddle under the pointer.
open_level
repeat 'click "$continuebtn"; sleep 0.2; click "$paddle"' 'recorded "paddle_taken|b1"'
quit
echo "played, quit and continued at $width x $height"
