#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of the headless conversion on a large book-like text, beside the
# converters a user would otherwise pick.
#
#   bench/run.sh
#
# Environment: BENCH_SIZE_MB (default 53), BENCH_RUNS (default 3 runs per row; a row whose
# first run takes longer than BENCH_SLOW_SECONDS, default 60, is measured once),
# BENCH_PARTS (all, the default; table: only Quillmar beside md4c case by case, the tiny
# file to 1 GB, and the batches of small files (bench/sidebyside.sh, bench/batches.sh, with
# their own BENCH_ variables: BENCH_ROUNDS, BENCH_CPUS, BENCH_GB_MB, BENCH_BATCH_FILES...);
# generated: the generated text and the other converters;
# documents: the real documents, long lines, small files and pairs rows of
# bench/documents.sh;
# batch: only the small files and pairs rows; pairs: only the pairs rows; jobs: only the
# rows of batches by --jobs of bench/batch.sh, which all and batch include too),
# BENCH_BUILD (an existing build folder to measure instead of building build-bench).
#
# Builds Release into build-bench when needed, writes the text once into bench/out/
# (git-ignored), converts it with the default options and with every rule switched on,
# then gives the same text to each comparison converter that is installed. Each row shows
# the median wall and processor times, the throughput, and the highest peak resident
# memory of its runs (from /usr/bin/time -v). The processor time is the steadier figure
# on a busy machine. MB is 1,000,000 bytes throughout.
#
# The comparison converters are not installed by this script. On Debian 12:
#   apt-get install cmark discount asciidoctor libmd4c-dev libmd4c-html0-dev pkg-config
# Debian packages no md2html; with the two md4c development packages installed the build
# adds quillmar_bench_md4c, which renders through the same md4c HTML library the way
# md2html does. An md2html found on the PATH is used instead.
set -euo pipefail

BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../scripts/setup
source "$BENCH_DIR/../scripts/setup"

SIZE_MB="${BENCH_SIZE_MB:-53}"
RUNS="${BENCH_RUNS:-3}"
SLOW_SECONDS="${BENCH_SLOW_SECONDS:-60}"
BUILD="${BENCH_BUILD:-$QUILLMAR_ROOT/build-bench}"
OUT="$BENCH_DIR/out"
TEXT="$OUT/book-${SIZE_MB}MB.txt"
QUILLMAR="$BUILD/src/app/quillmar"
MD4C_DRIVER="$BUILD/bench/quillmar_bench_md4c"
TABLE_FORMAT='%-40s %9s %5s %8s %8s %13s %8s %9s %11s\n'

# The monospace fonts the window is measured with: fonts-urw-base35 (Nimbus Mono PS,
# which fontconfig offers for "Courier New" when Liberation is missing) and
# fonts-liberation (Liberation Mono).
WINDOW_FONTS=("Nimbus Mono PS" "Liberation Mono")

build_release() {
    QUILLMAR_PACKAGES+=(fonts-urw-base35 fonts-liberation)
    quillmar_install_packages
    # Configured every time so that md4c development files installed since are noticed.
    cmake -S "$QUILLMAR_ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
    local targets=(quillmar quillmar_textgen quillmar_bench_window quillmar_bench_processtime)
    if grep -q '^MD4C_HTML_FOUND:INTERNAL=1' "$BUILD/CMakeCache.txt"; then
        targets+=(quillmar_bench_md4c)
    fi
    cmake --build "$BUILD" -j "$(nproc)" --target "${targets[@]}" >/dev/null
}

generate_text() {
    mkdir -p "$OUT"
    if [ ! -s "$TEXT" ] || [ "$BUILD/bench/quillmar_textgen" -nt "$TEXT" ]; then
        echo "Generating $TEXT ..."
        "$BUILD/bench/quillmar_textgen" --size "$SIZE_MB" "$TEXT"
    fi
}

# Settings folders: an empty one (the defaults; side files are created on first use),
# one whose settings file switches every rule on, and the same two for the modern page.
prepare_settings() {
    rm -rf "$OUT/settings-default" "$OUT/settings-all" "$OUT/settings-modern" \
        "$OUT/settings-modern-all"
    mkdir -p "$OUT/settings-default" "$OUT/settings-all" "$OUT/settings-modern" \
        "$OUT/settings-modern-all"
    printf '[Main]\nPageStyle=1\n' >"$OUT/settings-modern/quillmar.ini"
    cat >"$OUT/settings-all/quillmar.ini" <<'INI'
[Main]
Delete-=1
Linefeeds=1
EmtyLineAsLineFeed=1
ProcessTags=1
ProcessLists=1
[Title]
AutoEp=1
ProcessTables=1
AddTOC=1
SepType=1
HeadType=0
ByLength=1
FirstNum=1
INI
    sed 's/^\[Main\]$/[Main]\nPageStyle=1/' "$OUT/settings-all/quillmar.ini" \
        >"$OUT/settings-modern-all/quillmar.ini"
}

INPUT_BYTES=0
QUILLMAR_DEFAULT_MBPS=""
QUILLMAR_DEFAULT_RATIO=""
FASTEST_OTHER_MBPS=""
FASTEST_OTHER_NAME=""

print_machine() {
    echo
    echo "Date: $(date -u +%Y-%m-%dT%H:%MZ)"
    echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'),"\
         "$(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg);"\
         "commit $(git -C "$QUILLMAR_ROOT" rev-parse --short HEAD 2>/dev/null || echo '?')"
}

print_header() {
    echo
    echo "wall s and cpu s (user + system) are medians of the runs, MB/s is from the wall time,"
    echo "peak MB is the highest maximum resident set size of the runs."
    echo
    # shellcheck disable=SC2059
    printf "$TABLE_FORMAT" "converter" "input MB" "runs" "wall s" "cpu s" "cpu min-max" "MB/s" "peak MB" \
        "peak/input"
}

not_installed_row() {
    # shellcheck disable=SC2059
    printf "$TABLE_FORMAT" "$1" "-" "-" "-" "-" "-" "-" "-" "not installed"
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Runs the command (its standard output goes to OUTPUT_FILE) BENCH_RUNS times and prints
# one row. Sets LAST_MBPS and LAST_RATIO for the summary.
measure() {
    local label="$1"
    local output_file="$2"
    shift 2
    local times=() cpus=() peaks=() run=1 runs="$RUNS"
    local report="$OUT/time.txt"
    while [ "$run" -le "$runs" ]; do
        local start end
        start=$(date +%s%N)
        if ! /usr/bin/time -v -o "$report" "$@" >"$output_file" 2>"$OUT/stderr.txt"; then
            # shellcheck disable=SC2059
            printf "$TABLE_FORMAT" "$label" "-" "-" "-" "-" "-" "-" "-" "failed"
            sed 's/^/    /' "$OUT/stderr.txt" | head -5 >&2
            LAST_MBPS=""
            return 0
        fi
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000000 ))")
        peaks+=("$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$report")")
        cpus+=("$(awk -F': ' '/(User|System) time/ { s += $2 } END { printf "%d", s * 1000 }' "$report")")
        if [ "$run" -eq 1 ] && [ "${times[0]}" -gt $((SLOW_SECONDS * 1000)) ]; then
            runs=1
        fi
        run=$((run + 1))
    done
    local median_ms median_cpu_ms peak_kb
    median_ms=$(median "${times[@]}")
    median_cpu_ms=$(median "${cpus[@]}")
    peak_kb=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
    # The best processor time is the one compared: the machine's load only adds to it.
    LAST_CPU=$(printf '%s\n' "${cpus[@]}" | sort -n | head -1)
    LAST_MEDIAN_CPU="$median_cpu_ms"
    local worst_cpu
    worst_cpu=$(printf '%s\n' "${cpus[@]}" | sort -n | tail -1)
    read -r LAST_MBPS LAST_RATIO < <(awk -v b="$INPUT_BYTES" -v ms="$median_ms" -v kb="$peak_kb" \
        'BEGIN { printf "%.1f %.2f\n", b / 1e6 / (ms / 1000), kb * 1024 / b }')
    # shellcheck disable=SC2059
    printf "$TABLE_FORMAT" "$label" \
        "$(awk -v b="$INPUT_BYTES" 'BEGIN { printf "%.1f", b / 1e6 }')" "$runs" \
        "$(awk -v ms="$median_ms" 'BEGIN { printf "%.2f", ms / 1000 }')" \
        "$(awk -v ms="$median_cpu_ms" 'BEGIN { printf "%.2f", ms / 1000 }')" \
        "$(awk -v a="$LAST_CPU" -v b="$worst_cpu" 'BEGIN { printf "%.2f-%.2f", a / 1000, b / 1000 }')" \
        "$LAST_MBPS" \
        "$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb * 1024 / 1e6 }')" "$LAST_RATIO"
    LAST_PEAK_RATIO="$LAST_RATIO"
}

note_other() {
    if [ -n "$LAST_MBPS" ] && { [ -z "$FASTEST_OTHER_MBPS" ] ||
        awk -v a="$LAST_MBPS" -v b="$FASTEST_OTHER_MBPS" 'BEGIN { exit !(a > b) }'; }; then
        FASTEST_OTHER_MBPS="$LAST_MBPS"
        FASTEST_OTHER_NAME="$1"
    fi
}

measure_quillmar() {
    measure "quillmar, default options" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q "$TEXT"
    QUILLMAR_DEFAULT_MBPS="$LAST_MBPS"
    QUILLMAR_DEFAULT_RATIO="$LAST_RATIO"
    measure "quillmar, every rule on" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-all" -q "$TEXT"
}

measure_others() {
    local html="$OUT/other.html"
    if command -v cmark >/dev/null; then
        measure "cmark $(cmark --version | awk 'NR == 1 { print $2 }')" "$html" cmark "$TEXT"
        note_other cmark
    else
        not_installed_row "cmark"
    fi
    if command -v md2html >/dev/null; then
        measure "md4c md2html" "$html" md2html "$TEXT"
        note_other "md4c md2html"
    elif [ -x "$MD4C_DRIVER" ]; then
        measure "md4c $(pkg-config --modversion md4c-html 2>/dev/null) (md_html)" "$html" \
            "$MD4C_DRIVER" "$TEXT"
        note_other "md4c"
    else
        not_installed_row "md4c md2html"
    fi
    # Another package also installs a "markdown" command; only discount's is measured.
    if command -v markdown >/dev/null && markdown -V 2>&1 | grep -qi discount; then
        measure "discount $(markdown -V 2>&1 | awk '{ print $3 }') markdown" "$html" markdown "$TEXT"
        note_other "discount markdown"
    else
        not_installed_row "discount markdown"
    fi
    if command -v asciidoctor >/dev/null; then
        measure "asciidoctor $(asciidoctor --version | awk 'NR == 1 { print $2 }')" "$html" \
            asciidoctor -o - "$TEXT"
        note_other asciidoctor
    else
        not_installed_row "asciidoctor"
    fi
    rm -f "$html"
}

print_summary() {
    echo
    if [ -n "$QUILLMAR_DEFAULT_MBPS" ] && [ -n "$FASTEST_OTHER_MBPS" ]; then
        echo "quillmar at default options: $QUILLMAR_DEFAULT_MBPS MB/s;" \
             "fastest other: $FASTEST_OTHER_NAME at $FASTEST_OTHER_MBPS MB/s."
    fi
    if [ -n "$QUILLMAR_DEFAULT_RATIO" ]; then
        echo "quillmar peak memory at default options: $QUILLMAR_DEFAULT_RATIO x the input (aim: at most 3)."
    fi
}

# The main window with a text of each size of BENCH_WINDOW_MB (default "50 200") and
# each font of WINDOW_FONTS: loading it into the preview, a conversion from the window
# beside the headless one (wall and processor time of each), the longest time the window
# went without handling input or repainting during the load and during the run, how soon
# an Escape pressed during a run reached the window, and the peak memory. Offscreen, so no display is needed; a case is stopped after
# BENCH_WINDOW_TIMEOUT seconds (default 600).
measure_window() {
    local size
    for size in ${BENCH_WINDOW_MB:-50 200}; do
        local font
        for font in "${WINDOW_FONTS[@]}"; do
            measure_window_case "$size" "$font"
        done
    done
}

measure_window_case() {
    local size="$1"
    local font="$2"
    local text="$OUT/book-${size}MB.txt"
    local work="$OUT/window"
    if [ ! -s "$text" ] || [ "$BUILD/bench/quillmar_textgen" -nt "$text" ]; then
        "$BUILD/bench/quillmar_textgen" --size "$size" "$text"
    fi
    rm -rf "$work"
    mkdir -p "$work"
    echo
    echo "The main window with a ${size} MB text in $font:"
    local start end
    start=$(date +%s%N)
    "$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q "$text" -o "$work/headless.html"
    end=$(date +%s%N)
    QT_QPA_PLATFORM=offscreen timeout "${BENCH_WINDOW_TIMEOUT:-600}" \
        "$BUILD/bench/quillmar_bench_window" "$text" "$work" "$font" 2>/dev/null |
        sed 's/^/  /' || echo "  stopped after ${BENCH_WINDOW_TIMEOUT:-600} s"
    awk -v ns="$((end - start))" 'BEGIN { printf "  headless run %.3f s\n", ns / 1e9 }'
}

# shellcheck source=SCRIPTDIR/documents.sh
source "$BENCH_DIR/documents.sh"
# shellcheck source=SCRIPTDIR/sidebyside.sh
source "$BENCH_DIR/sidebyside.sh"
# shellcheck source=SCRIPTDIR/batches.sh
source "$BENCH_DIR/batches.sh"
# shellcheck source=SCRIPTDIR/batch.sh
source "$BENCH_DIR/batch.sh"

PARTS="${BENCH_PARTS:-all}"
[ -n "${BENCH_BUILD:-}" ] || build_release
prepare_settings
print_machine
if [ "$PARTS" = all ] || [ "$PARTS" = table ]; then
    measure_side_by_side
    measure_batches
fi
[ "$PARTS" != table ] || exit 0
print_header
if [ "$PARTS" = all ] || [ "$PARTS" = generated ]; then
    generate_text
    INPUT_BYTES=$(stat -c %s "$TEXT")
    measure_quillmar
    measure_others
    print_summary
fi
if [ "$PARTS" != generated ] && [ "$PARTS" != jobs ]; then
    [ "$PARTS" = batch ] || [ "$PARTS" = pairs ] || measure_documents
    [ "$PARTS" = batch ] || [ "$PARTS" = pairs ] || measure_long_lines
    corpus_prepare "$OUT/corpus"
    [ "$PARTS" = pairs ] || measure_small_files
    measure_many_pairs
    print_ratios
fi
if [ "$PARTS" = all ] || [ "$PARTS" = batch ] || [ "$PARTS" = jobs ]; then
    measure_batch_scaling
fi
[ "$PARTS" != all ] || measure_window
