#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window comes back where it was closed, under a real X server with a
# reparenting window manager (openbox draws a title bar and borders around the
# window). Each case starts a copy of the program whose settings place the
# window's frame at a point, closes it through the window manager and reads
# the position saved: it must be the same point, start after start.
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
sleep 1

# Starts the program, waits for its window, closes it as the user would.
start_and_close() {
    "$folder/quillmar" >/dev/null 2>&1 &
    local program=$!
    local window=""
    for _ in $(seq 300); do
        window="$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -1)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window appeared" >&2; kill "$program"; return 1; }
    sleep 2 # the window manager frames the window, the program checks the frame
    wmctrl -i -c "$window"
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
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
        start_and_close || { failures=$((failures + 1)); break; }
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
