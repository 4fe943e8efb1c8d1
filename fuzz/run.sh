#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for SECONDS (default 60).
# Stops with exit status 1 at the first finding: a crash, a sanitizer report,
# a broken promise, an input that runs longer than 10 s or needs over 2 GB.
# The finding is kept in BUILD/artifacts/<target>/ and printed with the command
# that replays it. New inputs go to BUILD/corpus/<target>/; the seeds in
# fuzz/corpus/<target>/ are only read.
#
# Usage: fuzz/run.sh [SECONDS] [TARGET...]
# Environment: QUILLMAR_FUZZ_BUILD (default: <repository>/build-fuzz),
#              QUILLMAR_FUZZ_JOBS  (build jobs, default 2).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-"fuzz_convertline fuzz_conversionrun fuzz_rtfreader fuzz_decodetext fuzz_profilefile fuzz_settingsfile fuzz_libraryinsert fuzz_activecontent"}
build=${QUILLMAR_FUZZ_BUILD:-$root/build-fuzz}

# The settings, library and run targets write scratch files for every input:
# in a folder of this run, removed at the end, on a memory file system when
# there is one (their atomic replacements cost far less there).
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    base=/dev/shm
fi
scratch=$(mktemp -d "$base/quillmar-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

case $seconds in
'' | *[!0-9]*)
    echo "usage: $0 [SECONDS] [TARGET...]" >&2
    exit 2
    ;;
esac

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUILLMAR_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2086 # the target list is split on purpose
cmake --build "$build" -j "${QUILLMAR_FUZZ_JOBS:-2}" --target $targets

for target in $targets; do
    name=${target#fuzz_}
    seeds=$here/corpus/$name
    work=$build/corpus/$name
    artifacts=$build/artifacts/$name/
    mkdir -p "$work" "$artifacts"
    dictionary=
    if [ -f "$here/dictionaries/$name.dict" ]; then
        dictionary=-dict=$here/dictionaries/$name.dict
    fi
    echo "== $target: $seconds s"
    # shellcheck disable=SC2086 # an empty dictionary option must vanish
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" $dictionary \
        "$work" "$seeds" 2>"$build/$target.log"; then
        tail -n 60 "$build/$target.log" >&2
        echo "FINDING in $target; the input is in $artifacts" >&2
        echo "replay: $build/fuzz/$target $artifacts<file>" >&2
        exit 1
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)' \
        "$build/$target.log" || true
done
echo "no findings"
