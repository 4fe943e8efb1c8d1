#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Processor time and peak memory of the document analysis (`[Main] Structure=1`) against
# the classic rules' defaults, taken in turn in the same run on the same texts:
#
#   the 50.5 MB UTF-8 document set of bench/corpus.sh (one file),
#   10 million short lines (the set's lines cut at 20 characters, repeated),
#   one line of 300 MB (the set's lines joined by spaces).
#
#   bench/structure_speed.sh [BUILD_FOLDER]
#
# STRUCTURE_SPEED_RUNS (default 7) runs of the set and three of the short lines, one of
# the long line (they take seconds and gigabytes); STRUCTURE_SPEED_PARTS=set skips the
# generated texts. Each page goes to /dev/null. Prints the processor (user + system, best
# and median of the runs) and the highest resident set of each side, and their ratios.
set -euo pipefail

BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${1:-$BENCH_DIR/../build}"
QUILLMAR="$BUILD/src/app/quillmar"
OUT="${STRUCTURE_SPEED_OUT:-$BENCH_DIR/out}"
RUNS="${STRUCTURE_SPEED_RUNS:-7}"
PARTS="${STRUCTURE_SPEED_PARTS:-all}"

# shellcheck source=SCRIPTDIR/corpus.sh
source "$BENCH_DIR/corpus.sh"
corpus_prepare "$OUT/corpus"
SET="$OUT/corpus/utf8.txt"

mkdir -p "$OUT/speed-classic" "$OUT/speed-analysis"
: >"$OUT/speed-classic/quillmar.ini"
printf '[Main]\nStructure=1\n' >"$OUT/speed-analysis/quillmar.ini"

# Writes the generated texts once for each version of the set.
make_texts() {
    local short="$OUT/short-lines.txt" line="$OUT/line-300MB.txt"
    if [ -s "$short" ] && [ -s "$line" ] && [ "$short" -nt "$SET" ]; then
        return 0
    fi
    python3 - "$SET" "$short" "$line" <<'EOF'
import itertools, sys
lines = open(sys.argv[1], encoding='utf-8', errors='replace').read().splitlines()
with open(sys.argv[2], 'w', encoding='utf-8') as short:
    for line in itertools.islice(itertools.cycle(lines), 10_000_000):
        short.write(line[:20] + '\n')
with open(sys.argv[3], 'w', encoding='utf-8') as long_line:
    size = 0
    for line in itertools.cycle(lines):
        size += len(line.encode('utf-8')) + 1
        if size > 300_000_000:
            break
        long_line.write(line + ' ')
EOF
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Runs one side `runs` times; sets BEST_MS, MEDIAN_MS and PEAK_KB.
measure_side() {
    local settings="$1" file="$2" runs="$3" report="$OUT/speed-time.txt"
    local cpus=() peaks=() run
    for ((run = 0; run < runs; run++)); do
        /usr/bin/time -v -o "$report" "$QUILLMAR" --convert --settings-dir "$settings" -q \
            -o - "$file" >/dev/null
        cpus+=("$(awk -F': ' '/(User|System) time/ { s += $2 } END { printf "%d", s * 1000 }' "$report")")
        peaks+=("$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$report")")
    done
    BEST_MS=$(printf '%s\n' "${cpus[@]}" | sort -n | head -1)
    MEDIAN_MS=$(median "${cpus[@]}")
    PEAK_KB=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
}

ROW_FORMAT='| %s | %s MB | %s | %s | %s | %s | %s |\n'

# One row: the analysis and the classic rules on the same text, in turn.
measure_row() {
    local name="$1" file="$2" runs="$3"
    local bytes analysis_best analysis_median analysis_peak
    bytes=$(stat -c %s "$file")
    measure_side "$OUT/speed-analysis" "$file" "$runs"
    analysis_best=$BEST_MS analysis_median=$MEDIAN_MS analysis_peak=$PEAK_KB
    measure_side "$OUT/speed-classic" "$file" "$runs"
    # shellcheck disable=SC2059
    printf "$ROW_FORMAT" "$name" "$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }')" \
        "$(awk -v a="$analysis_median" -v c="$MEDIAN_MS" 'BEGIN { printf "%.2f s / %.2f s", a / 1000, c / 1000 }')" \
        "$(awk -v a="$analysis_best" -v c="$BEST_MS" 'BEGIN { printf "%.2fx", (c > 0 ? a / c : 0) }')" \
        "$(awk -v a="$analysis_median" -v c="$MEDIAN_MS" 'BEGIN { printf "%.2fx", (c > 0 ? a / c : 0) }')" \
        "$(awk -v a="$analysis_peak" -v c="$PEAK_KB" 'BEGIN { printf "%.0f MB / %.0f MB", a * 1024 / 1e6, c * 1024 / 1e6 }')" \
        "$(awk -v a="$analysis_peak" -v c="$PEAK_KB" 'BEGIN { printf "%.2fx", a / c }')"
}

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'),"\
     "$(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg);"\
     "commit $(git -C "$BENCH_DIR" rev-parse --short HEAD 2>/dev/null || echo '?')"
echo "Processor time is user + system; the analysis's goal is 1.5x the classic rules."
echo
echo "| text | input | cpu median, analysis / classic | ratio best | ratio median | peak, analysis / classic | peak ratio |"
echo "|---|---|---|---|---|---|---|"
measure_row "document set" "$SET" "$RUNS"
if [ "$PARTS" = all ]; then
    make_texts
    measure_row "10 million short lines" "$OUT/short-lines.txt" 3
    measure_row "one line of 300 MB" "$OUT/line-300MB.txt" 1
fi
