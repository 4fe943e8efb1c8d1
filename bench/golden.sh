#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Old-versus-new pages: converts the benchmark's documents under several option profiles
# with a reference build and with the current one, and compares the pages byte for byte.
#
#   bench/golden.sh [NEW_QUILLMAR]
#
# NEW_QUILLMAR defaults to build-bench's (built by bench/run.sh). The reference is
# GOLDEN_REFERENCE when set, else the quillmar target of commit GOLDEN_BASE (default
# cdc5f52), checked out with `git worktree add` into /tmp and built there once.
# GOLDEN_PROFILES chooses among the profiles (default: all five). Prints one line per
# page and profile; exits with 1 when any page differs.
set -euo pipefail

BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../scripts/setup
source "$BENCH_DIR/../scripts/setup"
# shellcheck source=SCRIPTDIR/corpus.sh
source "$BENCH_DIR/corpus.sh"

OUT="$BENCH_DIR/out"
WORK="$OUT/golden"
NEW="${1:-$QUILLMAR_ROOT/build-bench/src/app/quillmar}"
BASE="${GOLDEN_BASE:-cdc5f52}"
REFERENCE_TREE="/tmp/quillmar-golden-$BASE"

reference_binary() {
    if [ -n "${GOLDEN_REFERENCE:-}" ]; then
        echo "$GOLDEN_REFERENCE"
        return 0
    fi
    if [ ! -x "$REFERENCE_TREE/build/src/app/quillmar" ]; then
        [ -d "$REFERENCE_TREE" ] ||
            git -C "$QUILLMAR_ROOT" worktree add --detach "$REFERENCE_TREE" "$BASE" >&2
        cmake -S "$REFERENCE_TREE" -B "$REFERENCE_TREE/build" -DCMAKE_BUILD_TYPE=Release >&2
        cmake --build "$REFERENCE_TREE/build" -j "$(nproc)" --target quillmar >&2
    fi
    echo "$REFERENCE_TREE/build/src/app/quillmar"
}

# One settings folder per profile; change.ini is written beside where a profile needs it.
write_profiles() {
    rm -rf "$WORK/profiles"
    mkdir -p "$WORK/profiles"/{default,every-rule,pairs,lists-tables,paragraphs}
    : >"$WORK/profiles/default/quillmar.ini"
    printf '%s\n' '[Main]' 'Delete-=1' 'Linefeeds=1' 'EmtyLineAsLineFeed=1' 'ProcessTags=1' \
        'ProcessLists=1' '[Title]' 'AutoEp=1' 'ProcessTables=1' 'AddTOC=1' 'SepType=1' \
        'HeadType=0' 'ByLength=1' 'FirstNum=1' >"$WORK/profiles/every-rule/quillmar.ini"
    printf '%s\n' '[Main]' 'ProcessTags=1' >"$WORK/profiles/pairs/quillmar.ini"
    {
        # Whole pipelines only: a reader that stops early would break them.
        head -c 2000000 "$OUT/corpus/mixed/1-english-utf8.txt" >"$WORK/words.txt"
        tr -cs '[:alpha:]' '\n' <"$WORK/words.txt" |
            awk 'length($0) >= 4 && !seen[$0]++ && n++ < 300 { print toupper($0) "=<em>" $0 "</em>" }'
        printf '%s\n' 'em>=EM>' '<=&lt;' 'ö=oe' 'ß=ss' 'Д=D' 'the=THE' ' a = A '
        seq 1 40 | awk '{ printf "qzx%05dvw=<b>%05d</b>\n", $1, $1 }'
    } >"$WORK/profiles/pairs/change.ini"
    printf '%s\n' '[Main]' 'ProcessLists=1' 'ConvertLinks=0' '[Title]' 'ProcessTables=1' \
        'SepType=2' >"$WORK/profiles/lists-tables/quillmar.ini"
    printf '%s\n' '[Main]' 'Autopar=0' 'UseBR=1' 'CompressHTML=1' 'Delete-=1' \
        >"$WORK/profiles/paragraphs/quillmar.ini"
}

# Converts FILE with BINARY under PROFILE into TARGET.
convert() {
    local binary="$1" profile="$2" file="$3" target="$4"
    local settings="$WORK/run-settings"
    rm -rf "$settings"
    cp -r "$WORK/profiles/$profile" "$settings"
    "$binary" --convert --settings-dir "$settings" -q -o "$target" "$file"
}

main() {
    corpus_prepare "$OUT/corpus"
    local reference
    reference="$(reference_binary)"
    write_profiles
    local profile file differ=0
    for profile in ${GOLDEN_PROFILES:-default every-rule pairs lists-tables paragraphs}; do
        for file in "$OUT"/corpus/mixed/*.txt; do
            convert "$reference" "$profile" "$file" "$WORK/old.html"
            convert "$NEW" "$profile" "$file" "$WORK/new.html"
            if cmp -s "$WORK/old.html" "$WORK/new.html"; then
                echo "same      $profile $(basename "$file")"
            else
                echo "DIFFERENT $profile $(basename "$file")"
                differ=1
            fi
        done
    done
    rm -f "$WORK/old.html" "$WORK/new.html"
    return "$differ"
}

main
