#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How a batch scales with --jobs: BENCH_BATCH_SMALL (default 20000) small files of a few
# KB and BENCH_BATCH_LARGE (default 200) files of 1 MB, cut on line ends from the UTF-8
# document set, each converted as one batch at -j 1, 2, 4, 8 and the core count (those
# up to BENCH_BATCH_MAX_JOBS, default the core count), with the library page off and on.
# Every page is new (each run converts in a folder of its own, the inputs linked there)
# and goes to the disk the files stand on, made durable as the batch promises; the file
# system is named in the output, as the cost of durable writes depends on it.
#
# Each row: the median wall and processor time (user + system) of BENCH_BATCH_ROUNDS
# (default 3) rounds, the jobs taken in turn in each round; the speed-up is the -j 1 wall
# time over the row's (goal: at least 0.7 times the jobs); the processor time per file
# of the small files at -j 1 is compared with md4c's, one process per file (goal: at
# most 3 times).
#
#   bench/batch.sh              (sourced by bench/run.sh, which defines QUILLMAR,
#   BENCH_BUILD=build bench/batch.sh   MD4C_DRIVER and OUT; or run alone on a build)
set -euo pipefail

batch_prepare_files() {
    local utf8="$1" dir="$2" count="$3" bytes="$4"
    if [ -f "$dir/complete" ] && [ "$(find "$dir" -name '*.txt' | wc -l)" -eq "$count" ]; then
        return 0
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    local copies
    copies=$((count * bytes / $(stat -c %s "$utf8") + 2))
    # Whole lines of at most `bytes` per file: no character is cut in two.
    for ((i = 0; i < copies; i++)); do cat "$utf8"; done |
        split -C "$bytes" -a 6 -d --additional-suffix=.txt - "$dir/doc" || true
    find "$dir" -name 'doc*.txt' | sort | tail -n +$((count + 1)) | xargs -r rm -f
    touch "$dir/complete"
}

# One batch, timed: prints "wall_ms cpu_ms". The files are linked into a new folder
# first: a folder of its own takes its new files' inodes from a part of the file system
# where none was freed a moment ago (ext4 looks past recently freed inodes, which many
# threads do slowly), as in a folder converted for the first time.
batch_time_one() {
    local dir="$1" settings="$2" jobs="$3" report="$OUT/batch-time.txt" run="$OUT/batch-run"
    rm -rf "$run" "$settings/library.html" "$settings/library.html.lock"
    cp -al "$dir" "$run"
    sync
    local start end
    start=$(date +%s%N)
    if ! /usr/bin/time -f '%U %S' -o "$report" "$QUILLMAR" --convert --settings-dir "$settings" \
        -q -j "$jobs" "$run/*.txt" >/dev/null 2>"$OUT/batch-stderr.txt"; then
        sed 's/^/    /' "$OUT/batch-stderr.txt" | head -5 >&2
        echo "- -"
        return 0
    fi
    end=$(date +%s%N)
    rm -rf "$run"
    awk -v ns="$((end - start))" '{ printf "%d %d\n", ns / 1e6, ($1 + $2) * 1000 }' "$report"
}

batch_median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

batch_jobs_list() {
    local cores max jobs=()
    cores=$(nproc)
    max="${BENCH_BATCH_MAX_JOBS:-$cores}"
    local n
    for n in 1 2 4 8 "$cores"; do
        if [ "$n" -le "$max" ] && [[ " ${jobs[*]} " != *" $n "* ]]; then
            jobs+=("$n")
        fi
    done
    echo "${jobs[@]}"
}

BATCH_FORMAT='%-34s %5s %8s %8s %9s %10s %8s\n'

# Rows of one set of files, library off and on.
batch_measure_set() {
    local name="$1" dir="$2" rounds="${BENCH_BATCH_ROUNDS:-3}"
    local count
    count=$(find "$dir" -name '*.txt' | wc -l)
    local library
    for library in 0 1; do
        local settings="$OUT/settings-batch-library$library"
        rm -rf "$settings"
        mkdir -p "$settings"
        printf '[Main]\nLibrary=%s\n' "$library" >"$settings/quillmar.ini"
        declare -A walls=() cpus=()
        local round jobs
        for ((round = 1; round <= rounds; round++)); do
            for jobs in $(batch_jobs_list); do
                local wall cpu
                read -r wall cpu < <(batch_time_one "$dir" "$settings" "$jobs")
                walls[$jobs]+="$wall "
                cpus[$jobs]+="$cpu "
            done
        done
        local base=""
        for jobs in $(batch_jobs_list); do
            local wall cpu
            # shellcheck disable=SC2086
            wall=$(batch_median ${walls[$jobs]})
            # shellcheck disable=SC2086
            cpu=$(batch_median ${cpus[$jobs]})
            [ -n "$base" ] || base="$wall"
            [ "$jobs" -ne 1 ] || BATCH_CPU_J1["$name $library"]="$cpu"
            # shellcheck disable=SC2059
            printf "$BATCH_FORMAT" "$name, library $([ "$library" = 1 ] && echo on || echo off)" \
                "$jobs" \
                "$(awk -v ms="$wall" 'BEGIN { printf "%.2f", ms / 1000 }')" \
                "$(awk -v ms="$cpu" 'BEGIN { printf "%.2f", ms / 1000 }')" \
                "$(awk -v b="$base" -v w="$wall" 'BEGIN { printf "%.2f", b / w }')" \
                "$(awk -v j="$jobs" 'BEGIN { printf ">= %.1f", 0.7 * j }')" \
                "$(awk -v ms="$cpu" -v n="$count" 'BEGIN { printf "%.3f", ms / n }')"
        done
        unset walls cpus
    done
}

# md4c's processor time per small file, one process per file, each page to a file.
batch_measure_md4c() {
    local dir="$1"
    local driver="$MD4C_DRIVER"
    command -v md2html >/dev/null && driver="$(command -v md2html)"
    if [ ! -x "$driver" ]; then
        echo "md4c: not installed"
        return 0
    fi
    local count report="$OUT/batch-time.txt"
    count=$(find "$dir" -name '*.txt' | wc -l)
    find "$dir" -name '*.txt' | sort >"$OUT/batch-md4c.list"
    # shellcheck disable=SC2016 # the inner shell expands them
    /usr/bin/time -f '%e %U %S' -o "$report" bash -c \
        'while read -r f; do "$0" "$f" >"${f%.txt}.html" || exit 1; done' "$driver" \
        <"$OUT/batch-md4c.list"
    find "$dir" -name '*.html' -delete
    read -r _ user system <"$report"
    BATCH_MD4C_PER_FILE=$(awk -v u="$user" -v s="$system" -v n="$count" \
        'BEGIN { printf "%.3f", (u + s) * 1000 / n }')
    echo "md4c, one process per file (bash loop): $BATCH_MD4C_PER_FILE ms of processor time per file"
}

measure_batch_scaling() {
    local small="$OUT/batch-small" large="$OUT/batch-large"
    local utf8="$OUT/corpus/utf8.txt"
    corpus_prepare "$OUT/corpus"
    batch_prepare_files "$utf8" "$small" "${BENCH_BATCH_SMALL:-20000}" 4000
    batch_prepare_files "$utf8" "$large" "${BENCH_BATCH_LARGE:-200}" 1000000
    declare -gA BATCH_CPU_J1=()
    echo
    echo "Batches by --jobs ($(nproc) cores; files on $(df -T "$OUT" | awk 'NR == 2 { print $2 }')," \
         "$(findmnt -n -o OPTIONS --target "$OUT" 2>/dev/null | cut -c1-60)):"
    # shellcheck disable=SC2059
    printf "$BATCH_FORMAT" "set" "jobs" "wall s" "cpu s" "speed-up" "goal" "cpu ms/file"
    batch_measure_set "small files" "$small"
    batch_measure_set "1 MB files" "$large"
    batch_measure_md4c "$small"
    if [ -n "${BATCH_MD4C_PER_FILE:-}" ]; then
        local count ours
        count=$(find "$small" -name '*.txt' | wc -l)
        ours=$(awk -v ms="${BATCH_CPU_J1["small files 0"]}" -v n="$count" \
            'BEGIN { printf "%.3f", ms / n }')
        echo "small file, processor time per file at -j 1, library off: $ours ms," \
             "$(awk -v a="$ours" -v b="$BATCH_MD4C_PER_FILE" 'BEGIN { printf "%.2fx", a / b }')" \
             "md4c's (goal: at most 3x)"
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    # shellcheck source=SCRIPTDIR/../scripts/setup
    source "$BENCH_DIR/../scripts/setup"
    BUILD="${BENCH_BUILD:-$QUILLMAR_ROOT/build-bench}"
    OUT="$BENCH_DIR/out"
    QUILLMAR="$BUILD/src/app/quillmar"
    MD4C_DRIVER="$BUILD/bench/quillmar_bench_md4c"
    # shellcheck source=SCRIPTDIR/corpus.sh
    source "$BENCH_DIR/corpus.sh"
    mkdir -p "$OUT"
    measure_batch_scaling
fi
