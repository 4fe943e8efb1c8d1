#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Converts a corpus of real documents with two builds under every page profile
# (tests/data/pages/profiles, and the pairs alone and the document analysis beside them), in
# both page styles, and compares the pages byte for byte: a change meant to leave every page
# as it was (a faster path, say) shows no difference.
#
#   bench/compare-pages.sh BUILD_BEFORE BUILD_AFTER [CORPUS]
#
# CORPUS is a folder of .txt documents; by default bench/out/pages-corpus, made by
# scripts/build-corpus when it is missing. The pages go to bench/out/compare (git-ignored;
# several GB for the whole corpus), a profile's pages are removed once they agree, and the
# differing ones are listed. Exit status 1 when any page differs.
set -euo pipefail

BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$BENCH_DIR/.." && pwd)"
before="$(realpath "${1:?usage: bench/compare-pages.sh BUILD_BEFORE BUILD_AFTER [CORPUS]}")"
after="$(realpath "${2:?usage: bench/compare-pages.sh BUILD_BEFORE BUILD_AFTER [CORPUS]}")"
corpus="${3:-$BENCH_DIR/out/pages-corpus}"
work="$BENCH_DIR/out/compare"
jobs="${QUILLMAR_COMPARE_JOBS:-6}"

if [ ! -d "$corpus" ]; then
    "$ROOT/scripts/build-corpus" "$corpus"
fi
rm -rf "$work"
mkdir -p "$work/profiles"
cp "$ROOT"/tests/data/pages/profiles/*.ini "$work/profiles/"
printf '[Main]\nProcessTags=1\n' >"$work/profiles/pairs-alone.ini"
printf '[Main]\nStructure=1\n' >"$work/profiles/analysis.ini"

# convert BUILD PROFILE STYLE FOLDER: every document of the corpus into FOLDER.
convert() {
    local settings="$4.settings"
    mkdir -p "$4" "$settings"
    sed "s|@TEMPLATE@|$ROOT/tests/data/pages/template.html|" "$2" >"$settings/quillmar.ini"
    cp -l "$corpus"/*.txt "$4/" 2>/dev/null || cp "$corpus"/*.txt "$4/"
    "$1/src/app/quillmar" --convert --quiet --jobs "$jobs" --style "$3" \
        --settings-dir "$settings" "$4/*.txt" >"$4.log" 2>&1 || true
    find "$4" -name '*.txt' -delete
}

differing=0
for profile in "$work"/profiles/*.ini; do
    name="$(basename "$profile" .ini)"
    for style in classic modern; do
        convert "$before" "$profile" "$style" "$work/before/$name-$style"
        convert "$after" "$profile" "$style" "$work/after/$name-$style"
        pages="$(find "$work/before/$name-$style" -name '*.html' | wc -l)"
        if diff -rq "$work/before/$name-$style" "$work/after/$name-$style" \
            >"$work/$name-$style.diff" 2>&1; then
            echo "$name, $style: $pages pages identical"
            rm -rf "$work/before/$name-$style" "$work/after/$name-$style" "$work/$name-$style.diff"
        else
            echo "$name, $style: $(wc -l <"$work/$name-$style.diff") of $pages pages differ" \
                "(list in $work/$name-$style.diff)"
            differing=1
        fi
    done
done
exit "$differing"
