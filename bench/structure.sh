#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How well a Quillmar page shows the structure its author meant: real manuals whose
# authors' HTML was built from the same source as their plain text (Sphinx reST sources,
# a DocBook guide, Texinfo manuals as info text), and the books of structure_books.py,
# each converted under the profiles below and scored by structure_score.py against
# the HTML. Prints one table per profile (per document and the micro-average).
#
#   bench/structure.sh [BUILD_FOLDER] [PROFILE...]
#
# Profiles: classic (the default settings), modern (--style modern), auto
# (--structure auto). Default: all three, auto only when the program knows it.
# The packages of the documents are installed with apt-get when missing (as root).
set -euo pipefail

BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${1:-$BENCH_DIR/../build}"
shift || true
QUILLMAR="$BUILD/src/app/quillmar"
OUT="${STRUCTURE_OUT:-$BUILD/bench-structure}"
DOCS="$OUT/documents"
PYDOC=/usr/share/doc/python3.11/html

install_documents() {
    local missing=() package
    for package in python3.11-doc aptitude-doc-en diffutils-doc autoconf-doc; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    # The guide's text lives in aptitude-common, beside a program we do not need: the
    # package is unpacked, not installed.
    if [ ! -f "$OUT/deb/usr/share/aptitude/README" ]; then
        mkdir -p "$OUT/deb"
        (cd "$OUT/deb" && apt-get download aptitude-common >/dev/null && dpkg-deb -x aptitude-common_*.deb .)
    fi
}

# NAME TEXT HTML...: the text and the truth, the HTML files joined in name order.
add_document() {
    local name="$1" text="$2"
    shift 2
    case "$text" in
    *.gz) gzip -dc "$text" >"$DOCS/$name.txt" ;;
    *) cp "$text" "$DOCS/$name.txt" ;;
    esac
    # A page that only sends the reader to another one (a moved node) is no part of the text.
    local page
    for page in "$@"; do
        grep -q -i 'http-equiv="refresh"' "$page" || cat "$page"
    done >"$DOCS/$name.truth.html"
}

prepare_documents() {
    rm -rf "$DOCS"
    mkdir -p "$DOCS"
    local page
    for page in tutorial/controlflow howto/logging library/argparse faq/programming; do
        add_document "python-${page//\//-}" "$PYDOC/_sources/$page.rst.txt" "$PYDOC/$page.html"
    done
    add_document docbook-aptitude "$OUT/deb/usr/share/aptitude/README" \
        /usr/share/doc/aptitude/html/en/*.html
    add_document texinfo-diffutils /usr/share/info/diffutils.info.gz /usr/share/doc/diffutils/*.html
    add_document texinfo-autoconf /usr/share/info/autoconf.info.gz /usr/share/doc/autoconf/autoconf.html
    python3 "$BENCH_DIR/structure_books.py" "$DOCS"
}

# PROFILE: converts every document and prints the profile's table.
run_profile() {
    local profile="$1" arguments=()
    case "$profile" in
    classic) ;;
    modern) arguments=(--style modern) ;;
    auto) arguments=(--structure auto) ;;
    *) echo "structure.sh: unknown profile $profile" >&2; return 2 ;;
    esac
    local pages="$OUT/pages-$profile" settings="$OUT/settings-empty" text name
    rm -rf "$pages"
    mkdir -p "$pages" "$settings"
    for text in "$DOCS"/*.txt; do
        name="$(basename "$text" .txt)"
        "$QUILLMAR" --convert --settings-dir "$settings" -q "${arguments[@]}" \
            -o "$pages/$name.html" "$text"
        python3 "$BENCH_DIR/structure_score.py" "$DOCS/$name.truth.html" "$pages/$name.html" \
            "$name" >"$pages/$name.json"
    done
    echo
    echo "Profile $profile ($QUILLMAR --convert ${arguments[*]}), manuals:"
    python3 "$BENCH_DIR/structure_score.py" --table $(ls "$pages"/*.json | grep -v '/book-')
    echo
    echo "Profile $profile, books:"
    python3 "$BENCH_DIR/structure_score.py" --table "$pages"/book-*.json
}

install_documents
prepare_documents
profiles=("$@")
if [ ${#profiles[@]} -eq 0 ]; then
    profiles=(classic modern)
    "$QUILLMAR" --help | grep -q -- '--structure' && profiles+=(auto)
fi
for profile in "${profiles[@]}"; do
    run_profile "$profile"
done
