#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Quillmar beside md4c, case by case, in one run: sourced by bench/run.sh (which defines
# QUILLMAR, MD4C_DRIVER, BUILD, OUT and the corpus functions).
#
# Every row starts the two programs by turns (quillmar_bench_processtime): BENCH_ROUNDS
# (default 5) rounds, each program pinned by taskset to the same cores (BENCH_CPUS, default
# the last two of the machine), its page to /dev/null. A row shows each program's median
# processor time (user + system) with the lowest and highest round, the ratio of the
# medians and the spread of the ratio round by round, and the goal. The peak is the highest
# maximum resident set against the input.
#
# BENCH_TINY_RUNS (default 200) starts of each program per round for the tiny file, and
# BENCH_SMALL_RUNS (default 20) for 1 MB. BENCH_GB_MB (default 1000) is the size of the
# largest text, written once into bench/out and deleted after its row (check df first; 0
# leaves the row out). BENCH_SHORT_LINES (default 10000000) lines of one word each.

SIDE_ROUNDS="${BENCH_ROUNDS:-5}"
PROCESSTIME="$BUILD/bench/quillmar_bench_processtime"
SIDE_FORMAT='%-46s %24s %24s %7s %13s %8s %8s\n'

side_cpus() {
    if [ -n "${BENCH_CPUS:-}" ]; then
        echo "$BENCH_CPUS"
    elif [ "$(nproc)" -ge 2 ]; then
        echo "$(($(nproc) - 2)),$(($(nproc) - 1))"
    else
        echo 0
    fi
}

# Seconds, from microseconds.
seconds() {
    awk -v us="$1" 'BEGIN { if (us >= 100000) printf "%.3f", us / 1e6; else printf "%.4f", us / 1e6 }'
}

# "MEDIAN (MIN-MAX)" of a processtime line's processor time.
cpu_cell() {
    local -a f
    read -r -a f <<<"$1"
    echo "$(seconds "${f[1]}") ($(seconds "${f[2]}")-$(seconds "${f[3]}"))"
}

# The ratio of the two lines' medians and its spread over the rounds: "RATIO MIN-MAX".
ratio_cells() {
    local -a a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    awk -v ma="${a[1]}" -v mb="${b[1]}" -v ra="${a[11]}" -v rb="${b[11]}" 'BEGIN {
        n = split(ra, x, ","); split(rb, y, ",")
        lo = 1e9; hi = 0
        for (i = 1; i <= n; ++i) { r = x[i] / y[i]; if (r < lo) lo = r; if (r > hi) hi = r }
        printf "%.2fx %.2f-%.2fx\n", ma / mb, lo, hi }'
}

# The peak of a processtime line against INPUT_BYTES.
peak_cell() {
    local -a f
    read -r -a f <<<"$1"
    # Below half a megabyte the program's own baseline is all the peak says.
    awk -v kb="${f[9]}" -v b="$INPUT_BYTES" 'BEGIN { if (b >= 5e5) printf "%.2f", kb * 1024 / b; else print "-" }'
}

# side_by_side LABEL GOAL REFERENCE_NAME RUNS -- QUILLMAR COMMAND... -- REFERENCE COMMAND...
# Measures the two commands by turns and prints the row.
side_by_side() {
    local label="$1" goal="$2" reference="$3" runs="$4"
    shift 4
    local results
    if ! results="$(taskset -c "$(side_cpus)" "$PROCESSTIME" "$SIDE_ROUNDS" "$runs" "$@")"; then
        # shellcheck disable=SC2059
        printf "$SIDE_FORMAT" "$label" "failed" "" "" "" "" ""
        return 0
    fi
    local quillmar other ratio spread
    quillmar="$(sed -n 1p <<<"$results")"
    other="$(sed -n 2p <<<"$results")"
    read -r ratio spread < <(ratio_cells "$quillmar" "$other")
    # shellcheck disable=SC2059
    printf "$SIDE_FORMAT" "$label" "$(cpu_cell "$quillmar")" "$(cpu_cell "$other")" "$ratio" \
        "$spread" "$([ "$goal" = - ] && echo - || echo "<= ${goal}x")" "$(peak_cell "$quillmar")"
    if [ "$reference" != md4c ]; then
        echo "    (the reference is $reference)"
    fi
    SIDE_LAST_QUILLMAR="$quillmar"
    SIDE_LAST_OTHER="$other"
}

md4c_program() {
    if command -v md2html >/dev/null; then
        command -v md2html
    else
        echo "$MD4C_DRIVER"
    fi
}

side_texts() {
    local corpus="$OUT/corpus"
    corpus_prepare "$corpus"
    SIDE_UTF8="$corpus/utf8.txt"
    mapfile -t SIDE_MIXED < <(find "$corpus/mixed" -type f | sort)
    SIDE_ONE_MB="$OUT/side-1MB.txt"
    if [ ! -s "$SIDE_ONE_MB" ] || [ "$SIDE_UTF8" -nt "$SIDE_ONE_MB" ]; then
        # Whole lines only: the cut falls before the last line end of the first megabyte.
        head -c 1000000 "$SIDE_UTF8" | sed '$d' >"$SIDE_ONE_MB"
    fi
    local lines="${BENCH_SHORT_LINES:-10000000}"
    SIDE_SHORT_LINES="$OUT/short-lines-${lines}.txt"
    if [ ! -s "$SIDE_SHORT_LINES" ] || [ "$SIDE_UTF8" -nt "$SIDE_SHORT_LINES" ]; then
        # One word a line, from the documents, cycled until there are enough.
        local copies=$((lines / 4000000 + 1)) i
        for ((i = 0; i < copies; i++)); do cat "$SIDE_UTF8"; done |
            tr -s '[:space:]' '\n' | awk -v n="$lines" 'NF && k < n { print; ++k }' >"$SIDE_SHORT_LINES"
    fi
    SIDE_TINY="$OUT/tiny.txt"
    printf 'A Short Note\n\nA tiny text of a few lines, such as a note or a README:\nthe whole process counts, start-up and all.\n' >"$SIDE_TINY"
}

# A set of files, each converted by its own process:
# bash -c LOOP bash PROGRAM ARGUMENTS... :: FILES...
each_file_command() {
    # shellcheck disable=SC2016
    echo 'args=(); while [ "$1" != :: ]; do args+=("$1"); shift; done; shift
for f in "$@"; do "${args[@]}" "$f" || exit 1; done'
}

measure_side_by_side() {
    side_texts
    local md4c loop
    md4c="$(md4c_program)"
    loop="$(each_file_command)"
    if [ ! -x "$md4c" ]; then
        echo "md4c is not installed (apt-get install libmd4c-dev libmd4c-html0-dev pkg-config): no side-by-side table."
        return 0
    fi
    local default=("$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q -o -)
    local every=("$QUILLMAR" --convert --settings-dir "$OUT/settings-all" -q -o -)
    local modern=("$QUILLMAR" --convert --settings-dir "$OUT/settings-modern" -q -o -)
    echo
    echo "Quillmar beside md4c ($md4c), by turns: $SIDE_ROUNDS rounds, pinned to cores $(side_cpus)" \
         "(taskset), pages to /dev/null."
    echo "Processor seconds (user + system): median of the rounds (lowest-highest round);"
    echo "ratio of the medians and its spread round by round; peak = highest resident set / input."
    # shellcheck disable=SC2059
    printf "$SIDE_FORMAT" "case" "quillmar cpu s" "reference cpu s" "ratio" "spread" "goal" "peak/in"
    INPUT_BYTES=$(stat -c %s "$SIDE_UTF8")
    side_by_side "default options, UTF-8 real documents" 1.0 md4c 1 \
        -- "${default[@]}" "$SIDE_UTF8" -- "$md4c" "$SIDE_UTF8"
    INPUT_BYTES=$(cat "${SIDE_MIXED[@]}" | wc -c)
    side_by_side "the same with legacy code pages mixed in" 1.2 md4c 1 \
        -- bash -c "$loop" bash "${default[@]}" :: "${SIDE_MIXED[@]}" \
        -- bash -c "$loop" bash "$md4c" :: "${SIDE_MIXED[@]}"
    INPUT_BYTES=$(stat -c %s "$SIDE_UTF8")
    side_by_side "every rule on" 1.3 md4c 1 \
        -- "${every[@]}" "$SIDE_UTF8" -- "$md4c" "$SIDE_UTF8"
    side_by_side "modern page (--style modern) vs classic" 1.2 "the classic page" 1 \
        -- "${modern[@]}" "$SIDE_UTF8" -- "${default[@]}" "$SIDE_UTF8"
    side_by_side "modern page vs md4c" - md4c 1 \
        -- "${modern[@]}" "$SIDE_UTF8" -- "$md4c" "$SIDE_UTF8"
    INPUT_BYTES=$(stat -c %s "$SIDE_SHORT_LINES")
    side_by_side "$(($(wc -l <"$SIDE_SHORT_LINES") / 1000000)) million short lines ($((INPUT_BYTES / 1000000)) MB)" \
        1.5 md4c 1 -- "${default[@]}" "$SIDE_SHORT_LINES" -- "$md4c" "$SIDE_SHORT_LINES"
    INPUT_BYTES=$(stat -c %s "$SIDE_TINY")
    side_by_side "a tiny file, whole process (${BENCH_TINY_RUNS:-200} starts a round)" 1.5 md4c \
        "${BENCH_TINY_RUNS:-200}" -- "${default[@]}" "$SIDE_TINY" -- "$md4c" "$SIDE_TINY"
    echo "    wall: quillmar $(seconds "$(awk '{ print $6 }' <<<"$SIDE_LAST_QUILLMAR")") s," \
         "md4c $(seconds "$(awk '{ print $6 }' <<<"$SIDE_LAST_OTHER")") s (medians)"
    INPUT_BYTES=$(stat -c %s "$SIDE_ONE_MB")
    side_by_side "1 MB" 1.2 md4c "${BENCH_SMALL_RUNS:-20}" \
        -- "${default[@]}" "$SIDE_ONE_MB" -- "$md4c" "$SIDE_ONE_MB"
    measure_gigabyte "$md4c"
}

# The largest text, made of the documents cycled, written once and deleted after its row.
measure_gigabyte() {
    local md4c="$1" megabytes="${BENCH_GB_MB:-1000}"
    [ "$megabytes" -gt 0 ] || return 0
    local text="$OUT/text-${megabytes}MB.txt" bytes=$((megabytes * 1000000))
    local free_kb
    free_kb=$(df -Pk "$OUT" | awk 'NR == 2 { print $4 }')
    if [ "$free_kb" -lt $((bytes / 1024 + 2 * 1024 * 1024)) ]; then
        echo "    $megabytes MB of text: left out, the disk has only $((free_kb / 1024)) MB free"
        return 0
    fi
    local copies=$((bytes / $(stat -c %s "$SIDE_UTF8") + 1)) i
    for ((i = 0; i < copies; i++)); do cat "$SIDE_UTF8"; done |
        awk -v max="$bytes" '{ n += length($0) + 1 } n <= max' >"$text"
    INPUT_BYTES=$(stat -c %s "$text")
    local default=("$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q -o -)
    side_by_side "$((INPUT_BYTES / 1000000)) MB of text (peak: quillmar; md4c below)" 1.0 md4c 1 \
        -- "${default[@]}" "$text" -- "$md4c" "$text"
    echo "    peak resident set / input: quillmar $(peak_cell "$SIDE_LAST_QUILLMAR")" \
         "(goal <= 2.0), md4c $(peak_cell "$SIDE_LAST_OTHER")"
    rm -f "$text"
}
