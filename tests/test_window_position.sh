#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window comes back where it was closed, under a real X server with a
# reparenting window manager (openbox draws a title bar and borders around the
# window). Each case starts a copy of the program whose settings place the
# window's frame at a point, waits (polling, with a bound) until the frame
# stands at that point, closes it through the window manager and reads the
# position saved: it must be the same point, start after start.
#   test_window_position.sh QUILLMAR_EXECUTABLE
set -uo pipefail

for tool in xvfb-run openbox xdotool wmctrl; do
    command -v "$tool" >/dev/null || { echo "test_window_position: $tool is missing" >&2; exit 1; }
done

if [ "${1:-}" != "--inside-x" ]; then
    folder="$(mktemp -d)"
    trap 'rm -rf "$folder"' EXIT
    # A copy outside an installed prefix keeps its settings beside itself; its
    # window module and language modules come along, as the window starts in a
    # language.
    program="$(realpath "$1")"
    cp "$program" "$folder/quillmar" || exit 1
    cp "$(dirname "$program")/quillmar-window.so" "$folder/" || exit 1
    cp "$(dirname "$program")"/quillmar.[A-Z][A-Z][A-Z] "$folder/" ||
        { echo "test_window_position: no language modules beside $program" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside-x "$folder"
fi

folder="$2"
settings="$folder/quillmar.ini"
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null' EXIT

# Runs a command every 50 ms until it succeeds, for at most the given seconds.
poll() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The window manager is running once it answers for itself.
poll 10 eval 'wmctrl -m >/dev/null 2>&1' || { echo "openbox did not start" >&2; exit 1; }

# The outer corner of the window's frame as "LEFT TOP": the client area's corner
# on the screen less the frame's left and top borders (_NET_FRAME_EXTENTS, set
# by the window manager once it has framed the window). Nothing while unframed.
frame_corner() {
    local extents x y
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')"
    [ -n "$extents" ] || return 1
    x="$(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Absolute upper-left X: *//p')"
    y="$(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Absolute upper-left Y: *//p')"
    IFS=, read -r left _ top _ <<<"$extents"
    echo "$((x - left)) $((y - top))"
}

# Starts the program, waits until the window manager has framed its window and
# the frame stands at the corner given as "LEFT TOP", closes it as the user would.
start_and_close() {
    local corner="$1"
    "$folder/quillmar" >/dev/null 2>&1 &
    local program=$!
    local window=""
    find_window() {
        window="$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -1)"
        [ -n "$window" ]
    }
    poll 30 find_window || { echo "no window appeared" >&2; kill "$program"; return 1; }
    # The window is looked up again on each try: the toolkit may replace its
    # native window while it starts (the page view's engine does), and the
    # first one found is then gone. A sanitizer build under load is slow.
    framed_at_corner() {
        find_window && [ "$(frame_corner "$window")" = "$corner" ]
    }
    if ! poll 30 framed_at_corner; then
        echo "FAIL: the frame stands at $(frame_corner "$window" || echo "(no frame)")," \
            "not at $corner" >&2
        kill "$program"
        return 1
    fi
    wmctrl -i -c "$window"
    poll 10 eval '! kill -0 "$program" 2>/dev/null'
    if kill -0 "$program" 2>/dev/null; then
        echo "the window did not close" >&2
        kill "$program"
        return 1
    fi
}

saved() {
    # The settings file has CR LF line ends.
    sed -n '/^\[POS\]/,/^\[/p' "$settings" | tr -d '\r' | sed -n "s/^$1=//p"
}

failures=0
for corner in "200 300" "50 40" "333 17"; do
    read -r top left <<<"$corner"
    printf '[POS]\nTop=%s\nLeft=%s\nHeight=445\nWidth=650\n' "$top" "$left" >"$settings"
    for start in 1 2 3; do
        start_and_close "$left $top" || { failures=$((failures + 1)); break; }
        if [ "$(saved Top)" != "$top" ] || [ "$(saved Left)" != "$left" ]; then
            echo "FAIL: frame placed at top $top, left $left; after start $start saved" \
                "top $(saved Top), left $(saved Left)" >&2
            failures=$((failures + 1))
            break
        fi
    done
done
[ "$failures" -eq 0 ] && echo "the window stays where it was closed"
exit "$failures"
