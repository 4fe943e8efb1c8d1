#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The rows of real documents, of a batch of small files and of many search-and-replace
# pairs; sourced by bench/run.sh, which defines measure, QUILLMAR, MD4C_DRIVER and OUT.
#
# Processor time (user + system) is the figure compared with md4c: both write to
# /dev/null in the same run. A set of several files runs as one shell loop, whose
# child processes are counted in its times; the peak is that of the largest file.

# shellcheck source=SCRIPTDIR/corpus.sh
source "$BENCH_DIR/corpus.sh"

CORPUS="$OUT/corpus"
RATIO_FORMAT='%-52s %8s %8s %8s %9s\n'
RATIO_ROWS=()

# Converts every file of the list with the given command, the page to standard output.
each_file() {
    local files="$1"
    shift
    local file
    while read -r file; do
        "$@" "$file" || return 1
    done <"$files"
}

# Remembers the last row's processor time under a name, for the ratios.
declare -A CPU_OF
declare -A MEDIAN_CPU_OF
declare -A PEAK_OF
remember() {
    CPU_OF[$1]="$LAST_CPU"
    MEDIAN_CPU_OF[$1]="$LAST_MEDIAN_CPU"
    PEAK_OF[$1]="$LAST_PEAK_RATIO"
}

measure_set() {
    local name="$1" files="$2" settings="$3"
    measure "quillmar, $name" /dev/null \
        bash -c "$(declare -f each_file); each_file '$files' '$QUILLMAR' --convert \
            --settings-dir '$settings' -q -o -"
    remember "quillmar $name"
}

measure_documents() {
    corpus_prepare "$CORPUS"
    local utf8_list="$OUT/utf8.list" mixed_list="$OUT/mixed.list"
    echo "$CORPUS/utf8.txt" >"$utf8_list"
    find "$CORPUS/mixed" -type f | sort >"$mixed_list"
    echo
    echo "Real documents: $CORPUS (UTF-8 set, and mixed with cp1251, koi8-r, cp1252 files):"
    INPUT_BYTES=$(stat -c %s "$CORPUS/utf8.txt")
    measure_set "documents UTF-8, default" "$utf8_list" "$OUT/settings-default"
    measure_set "documents UTF-8, every rule" "$utf8_list" "$OUT/settings-all"
    measure_set "documents UTF-8, modern page" "$utf8_list" "$OUT/settings-modern"
    measure_set "documents UTF-8, modern, every rule" "$utf8_list" "$OUT/settings-modern-all"
    # The document analysis ([Main] Structure=1) against the classic rules' defaults.
    rm -rf "$OUT/settings-analysis"
    mkdir -p "$OUT/settings-analysis"
    printf '[Main]\nStructure=1\n' >"$OUT/settings-analysis/quillmar.ini"
    measure_set "documents UTF-8, analysis" "$utf8_list" "$OUT/settings-analysis"
    measure_md4c "documents UTF-8" "$utf8_list"
    INPUT_BYTES=$(cat "$CORPUS"/mixed/* | wc -c)
    measure_set "documents mixed, default" "$mixed_list" "$OUT/settings-default"
    measure_set "documents mixed, every rule" "$mixed_list" "$OUT/settings-all"
    measure_md4c "documents mixed" "$mixed_list"
    RATIO_ROWS+=("default options, UTF-8 documents|quillmar documents UTF-8, default|md4c documents UTF-8|1.0")
    RATIO_ROWS+=("default options, mixed code pages|quillmar documents mixed, default|md4c documents mixed|1.2")
    RATIO_ROWS+=("every rule on, UTF-8 documents|quillmar documents UTF-8, every rule|md4c documents UTF-8|1.5")
    RATIO_ROWS+=("modern vs classic page, UTF-8 documents|quillmar documents UTF-8, modern page|quillmar documents UTF-8, default|1.2")
    RATIO_ROWS+=("modern vs classic page, every rule|quillmar documents UTF-8, modern, every rule|quillmar documents UTF-8, every rule|1.2")
    RATIO_ROWS+=("analysis vs classic rules, UTF-8 documents|quillmar documents UTF-8, analysis|quillmar documents UTF-8, default|1.5")
}

measure_md4c() {
    local name="$1" files="$2"
    local driver="$MD4C_DRIVER"
    command -v md2html >/dev/null && driver="$(command -v md2html)"
    if [ ! -x "$driver" ]; then
        not_installed_row "md4c, $name"
        return 0
    fi
    measure "md4c, $name" /dev/null bash -c "$(declare -f each_file); each_file '$files' '$driver'"
    remember "md4c $name"
}

# 2,000 small files (2 to 40 KB of the documents) converted as one batch, with the library
# page updated for each file and without it.
measure_small_files() {
    local dir="$OUT/small"
    rm -rf "$dir" "$OUT/settings-nolibrary" "$OUT/settings-library"
    mkdir -p "$dir" "$OUT/settings-nolibrary" "$OUT/settings-library"
    printf '[Main]\nLibrary=0\n' >"$OUT/settings-nolibrary/quillmar.ini"
    printf '[Main]\nLibrary=1\n' >"$OUT/settings-library/quillmar.ini"
    local i
    # One after the other from the start of the UTF-8 set (head -c reads no further).
    for i in $(seq -w 1 2000); do
        head -c $(((10#$i * 7919 % 38 + 2) * 1000)) >"$dir/doc$i.txt"
    done <"$CORPUS/utf8.txt"
    INPUT_BYTES=$(cat "$dir"/*.txt | wc -c)
    echo
    echo "2,000 small files in one batch:"
    measure "quillmar, library off" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-nolibrary" -q "$dir/*.txt"
    remember "library off"
    measure "quillmar, library on" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-library" -q "$dir/*.txt"
    remember "library on"
    RATIO_ROWS+=("2,000 small files, library on vs off|library on|library off|2.0")
}

# A 1 MB document under 10,000 search-and-replace pairs (a hundred of them words of the
# document, the rest absent from it) and under the 8 default pairs.
measure_many_pairs() {
    local text="$OUT/pairs-1MB.txt"
    head -c 1000000 "$CORPUS/utf8.txt" >"$text.cut"
    sed '$d' "$text.cut" >"$text"
    rm -f "$text.cut"
    rm -rf "$OUT/settings-pairs8" "$OUT/settings-pairs10000"
    mkdir -p "$OUT/settings-pairs8" "$OUT/settings-pairs10000"
    printf '[Main]\nProcessTags=1\n' | tee "$OUT/settings-pairs8/quillmar.ini" \
        >"$OUT/settings-pairs10000/quillmar.ini"
    {
        tr -cs '[:alpha:]' '\n' <"$text" |
            awk 'length($0) >= 7 && !seen[$0]++ && n++ < 100 { print $0 "=<em>" $0 "</em>" }'
        seq 1 9900 | awk '{ printf "qzx%05dvw=<b>%05d</b>\n", $1, $1 }'
    } >"$OUT/settings-pairs10000/change.ini"
    INPUT_BYTES=$(stat -c %s "$text")
    echo
    echo "A 1 MB document under search-and-replace pairs:"
    measure "quillmar, 8 default pairs" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-pairs8" -q -o - "$text"
    remember "pairs 8"
    measure "quillmar, 10,000 pairs" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-pairs10000" -q -o - "$text"
    remember "pairs 10000"
    RATIO_ROWS+=("10,000 pairs vs the 8 default ones, 1 MB|pairs 10000|pairs 8|3.0")
}

# One line of BENCH_LINE_MB (default 300) MB without any line feed, and a file of the same
# size in lines of about a megabyte, both cut from the UTF-8 set: the peak memory of a
# text whose lines are too long to copy freely, to standard output and to a file. Measured
# once each; the goal is 2.5 times the input, as for every other shape.
measure_long_lines() {
    local megabytes="${BENCH_LINE_MB:-300}"
    local line="$OUT/line-${megabytes}MB.txt" long="$OUT/long-lines-${megabytes}MB.txt"
    local bytes=$((megabytes * 1000000))
    if [ ! -s "$line" ] || [ ! -s "$long" ] || [ "$CORPUS/utf8.txt" -nt "$line" ]; then
        local copies i
        copies=$((bytes / $(stat -c %s "$CORPUS/utf8.txt") + 1))
        # Whole lines of the set (no character cut in two), each followed by a space
        # instead of its line break, up to the size; every 20,000th ends a line in the
        # second file. awk reads to the end, so that no writer meets a closed pipe.
        for ((i = 0; i < copies; i++)); do cat "$CORPUS/utf8.txt"; done |
            awk -v max="$bytes" -v line="$line" -v long="$long" 'BEGIN { ORS = "" }
                { sub(/\r$/, ""); n += length($0) + 1 }
                n <= max { print $0 " " >line; print $0 " " >long }
                n <= max && ++k % 20000 == 0 { print "\n" >long }'
    fi
    echo
    echo "Long lines (${megabytes} MB, measured once each; peak goal 2.5x the input):"
    local saved_runs="$RUNS"
    RUNS=1
    INPUT_BYTES=$(stat -c %s "$line")
    measure "quillmar, one line, to standard output" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q -o - "$line"
    measure "quillmar, one line, to a file" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q -o "$OUT/line.html" "$line"
    INPUT_BYTES=$(stat -c %s "$long")
    measure "quillmar, 1 MB lines, default" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-default" -q -o - "$long"
    measure "quillmar, 1 MB lines, every rule" /dev/null \
        "$QUILLMAR" --convert --settings-dir "$OUT/settings-all" -q -o - "$long"
    RUNS="$saved_runs"
    rm -f "$OUT/line.html"
}

print_ratios() {
    echo
    echo "Processor time ratios, of the best runs and of the medians (goal after them); peak memory per input:"
    # shellcheck disable=SC2059
    printf "$RATIO_FORMAT" "case" "best" "median" "goal" "peak/in"
    local row label measured reference goal
    for row in "${RATIO_ROWS[@]}"; do
        IFS='|' read -r label measured reference goal <<<"$row"
        # shellcheck disable=SC2059
        printf "$RATIO_FORMAT" "$label" \
            "$(ratio "${CPU_OF[$measured]:-0}" "${CPU_OF[$reference]:-0}")" \
            "$(ratio "${MEDIAN_CPU_OF[$measured]:-0}" "${MEDIAN_CPU_OF[$reference]:-0}")" \
            "<= ${goal}x" "${PEAK_OF[$measured]:--}"
    done
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'
}
