#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batches of BENCH_BATCH_FILES (default 20,000) small files of the documents (40 lines,
# a few KB each) with --jobs 1 (library off and on), 2, 4 and the number of cores, beside
# md4c started once per 1,000 files four at a time and once per file as many at a time as
# there are cores: sourced by bench/run.sh after bench/sidebyside.sh.
#
# The configurations take turns for BENCH_BATCH_ROUNDS (default BENCH_ROUNDS) rounds, each
# start on the same cores (BENCH_BATCH_CPUS, default all); before each start the pages of
# the last one are removed and the settings folder is made anew, so every start writes the
# same pages and the same library page. Wall and processor time are medians of the rounds,
# the speed-up is that of the wall time against --jobs 1 with the library off.

batch_prepare() {
    BATCH_FILES="${BENCH_BATCH_FILES:-20000}"
    BATCH_DIR="$OUT/batch-$BATCH_FILES"
    if [ ! -s "$BATCH_DIR/doc$(printf '%05d' $((BATCH_FILES - 1))).txt" ]; then
        rm -rf "$BATCH_DIR"
        mkdir -p "$BATCH_DIR"
        local copies=$((BATCH_FILES * 40 / 600000 + 1)) i
        for ((i = 0; i < copies; i++)); do cat "$OUT/corpus/utf8.txt"; done |
            awk -v n="$((BATCH_FILES * 40))" 'NR <= n' |
            split -l 40 -d -a 5 --additional-suffix=.txt - "$BATCH_DIR/doc"
    fi
}

# Removes the pages of the last start and sets the settings folder of the next one.
batch_reset() {
    find "$BATCH_DIR" -name '*.html' -delete
    rm -rf "$OUT/settings-batch"
    mkdir -p "$OUT/settings-batch"
    printf '[Main]\nLibrary=%s\n' "$1" >"$OUT/settings-batch/quillmar.ini"
}

# One start of a configuration; prints the processtime line.
batch_start() {
    local library="$1"
    shift
    batch_reset "$library"
    taskset -c "${BENCH_BATCH_CPUS:-0-$(($(nproc) - 1))}" "$PROCESSTIME" 1 1 -- "$@"
}

measure_batches() {
    batch_prepare
    local md4c cores rounds="${BENCH_BATCH_ROUNDS:-$SIDE_ROUNDS}"
    md4c="$(md4c_program)"
    cores="$(nproc)"
    local quillmar=("$QUILLMAR" --convert --settings-dir "$OUT/settings-batch" -q)
    local names=("--jobs 1, library off" "--jobs 1, library on" "--jobs 2" "--jobs 4"
                 "--jobs $cores")
    local libraries=(0 1 0 0 0)
    local jobs=(1 1 2 4 "$cores")
    if [ -x "$md4c" ]; then
        names+=("md4c, one process per 1,000 files, 4 at once"
                "md4c, one process per file, $cores at once")
        libraries+=(0 0)
    fi
    declare -A wall_of cpu_of
    local round c line
    # A first start of each, not counted, puts the files in the page cache.
    batch_start 0 "${quillmar[@]}" -j "$cores" "$BATCH_DIR/*.txt" >/dev/null
    for ((round = 1; round <= rounds; round++)); do
        for c in "${!names[@]}"; do
            if [ "$c" -lt 5 ]; then
                line="$(batch_start "${libraries[$c]}" "${quillmar[@]}" -j "${jobs[$c]}" \
                    "$BATCH_DIR/*.txt")"
            elif [ "$c" -eq 5 ]; then
                line="$(batch_start 0 bash -c "cd '$BATCH_DIR' && ls | grep 'txt\$' |
                    xargs -n 1000 -P 4 '$md4c'")"
            else
                line="$(batch_start 0 bash -c "cd '$BATCH_DIR' && ls | grep 'txt\$' |
                    xargs -n 1 -P $cores '$md4c' >/dev/null")"
            fi
            wall_of[$c]+="$(awk '{ print $6 }' <<<"$line") "
            cpu_of[$c]+="$(awk '{ print $2 }' <<<"$line") "
        done
    done
    find "$BATCH_DIR" -name '*.html' -delete
    echo
    echo "Batches of $BATCH_FILES small files ($(($(cat "$BATCH_DIR"/*.txt | wc -c) / 1000000)) MB)," \
         "$rounds rounds by turns, on cores ${BENCH_BATCH_CPUS:-0-$((cores - 1))};" \
         "seconds, median (lowest-highest):"
    printf '%-48s %22s %22s %9s\n' "" "wall s" "processor s" "speed-up"
    local base walls cpus
    read -r -a walls <<<"${wall_of[0]}"
    base="$(median "${walls[@]}")"
    for c in "${!names[@]}"; do
        local wall
        read -r -a walls <<<"${wall_of[$c]}"
        read -r -a cpus <<<"${cpu_of[$c]}"
        wall="$(median "${walls[@]}")"
        printf '%-48s %22s %22s %9s\n' "${names[$c]}" \
            "$(batch_cell "${walls[@]}")" "$(batch_cell "${cpus[@]}")" \
            "$([ "$c" -lt 5 ] && awk -v a="$base" -v b="$wall" 'BEGIN { printf "%.2f", a / b }')"
    done
    echo "    goal: a speed-up of at least 0.7 N with --jobs N up to the number of cores"
}

# "MEDIAN (MIN-MAX)" in seconds of microsecond values.
batch_cell() {
    local sorted
    sorted="$(printf '%s\n' "$@" | sort -n)"
    echo "$(seconds "$(median "$@")") ($(seconds "$(head -1 <<<"$sorted")")-$(seconds "$(tail -1 <<<"$sorted")"))"
}
