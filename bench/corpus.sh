#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers real plain-text documents that Debian packages ship into the benchmark's two
# document sets, each about BENCH_CORPUS_MB (default 50) MB:
#
#   bench/out/corpus/utf8.txt    one UTF-8 text: licences, FAQs, release notes and
#                                change logs, policy manuals, hardware and vendor
#                                tables, Unicode data tables, quotations
#   bench/out/corpus/mixed/      the same material as four files, of which three are
#                                in legacy code pages (Russian in cp1251 and koi8-r,
#                                German in cp1252)
#
#   bench/corpus.sh            (sourced by bench/run.sh and bench/golden.sh as well)
#
# The documents come from a fixed list of packages, so two machines with the same Debian
# release build the same sets. The list is cycled until the size is reached; the cut
# falls on a line end.
set -euo pipefail

CORPUS_PACKAGES=(ieee-data unicode-data hwdata debian-faq debian-faq-ru debian-policy
                 debian-reference-de doc-debian fortunes-ru fortunes-de base-files
                 cmake qt6-base-dev libglib2.0-bin)

corpus_install_packages() {
    local missing=() package
    for package in "${CORPUS_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing document packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Prints a file's text, unpacked when it is gzip-compressed.
corpus_cat() {
    case "$1" in
    *.gz) zcat "$1" ;;
    *) cat "$1" ;;
    esac
}

# The English and tabular documents, UTF-8 (files that are not valid UTF-8 are left out).
corpus_utf8_files() {
    local package
    ls /usr/share/common-licenses/*
    for package in debian-faq debian-policy doc-debian cmake qt6-base-dev libglib2.0-bin \
        ieee-data hwdata; do
        ls /usr/share/doc/"$package"/{changelog,NEWS,README}* 2>/dev/null || true
    done
    ls /usr/share/doc/debian/FAQ/debian-faq.en.txt.gz /usr/share/doc/debian-policy/*.txt.gz \
        /usr/share/doc/debian-policy/fhs/*.txt.gz
    ls /usr/share/ieee-data/*.txt /usr/share/ieee-data/*.csv
    ls /usr/share/hwdata/pci.ids /usr/share/hwdata/usb.ids /usr/share/hwdata/pnp.ids
    ls /usr/share/unicode/{NamesList,UnicodeData,Blocks,Scripts,LineBreak,EastAsianWidth}.txt
    ls /usr/share/unicode/{PropList,DerivedAge,CaseFolding,SpecialCasing}.txt
}

corpus_russian_files() {
    ls /usr/share/doc/debian/FAQ/debian-faq.ru.txt.gz
    find /usr/share/games/fortunes/ru -type f ! -name '*.dat' ! -name '*.u8' | sort
}

corpus_german_files() {
    ls /usr/share/debian-reference/debian-reference.de.txt.gz
    find /usr/share/games/fortunes/de -type f ! -name '*.dat' ! -name '*.u8' | sort
}

# Writes the listed files' texts (valid UTF-8 only) to standard output once.
corpus_concatenate_once() {
    local file
    while read -r file; do
        if corpus_cat "$file" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
            corpus_cat "$file"
            printf '\n'
        fi
    done
}

# Cycles the concatenation of FILES (a file holding the list) to BYTES bytes, cut at a
# line end, into TARGET.
corpus_fill() {
    local list="$1" bytes="$2" target="$3"
    local once="$target.once"
    corpus_concatenate_once <"$list" >"$once"
    : >"$target"
    while [ "$(stat -c %s "$target")" -lt "$bytes" ]; do
        cat "$once" >>"$target"
    done
    head -c "$bytes" "$target" | sed '$d' >"$target.cut"
    mv "$target.cut" "$target"
    rm -f "$once"
}

corpus_build() {
    local dir="$1" megabytes="$2"
    local total=$((megabytes * 1000000))
    mkdir -p "$dir/mixed"
    corpus_utf8_files >"$dir/english.list"
    corpus_russian_files >"$dir/russian.list"
    corpus_german_files >"$dir/german.list"
    # The mixed set: 15 % Russian in two code pages, 10 % German, the rest UTF-8.
    corpus_fill "$dir/russian.list" $((total * 8 / 100)) "$dir/russian.txt"
    corpus_fill "$dir/german.list" $((total * 10 / 100)) "$dir/german.txt"
    corpus_fill "$dir/english.list" $((total * 75 / 100)) "$dir/english.txt"
    iconv -f UTF-8 -t CP1251//TRANSLIT "$dir/russian.txt" >"$dir/mixed/2-russian-cp1251.txt"
    iconv -f UTF-8 -t KOI8-R//TRANSLIT "$dir/russian.txt" >"$dir/mixed/3-russian-koi8r.txt"
    iconv -f UTF-8 -t CP1252//TRANSLIT "$dir/german.txt" >"$dir/mixed/4-german-cp1252.txt"
    cp "$dir/english.txt" "$dir/mixed/1-english-utf8.txt"
    # The UTF-8 set holds the same material, all in UTF-8, in one file.
    cat "$dir/english.txt" "$dir/russian.txt" "$dir/russian.txt" "$dir/german.txt" >"$dir/utf8.txt"
    rm -f "$dir"/english.txt "$dir"/russian.txt "$dir"/german.txt "$dir"/*.list
    touch "$dir/complete"
}

# Builds the sets into DIR unless they are there already.
corpus_prepare() {
    local dir="$1"
    [ -f "$dir/complete" ] && return 0
    corpus_install_packages
    rm -rf "$dir"
    echo "Gathering the document sets into $dir ..."
    corpus_build "$dir" "${BENCH_CORPUS_MB:-50}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    corpus_prepare "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/out/corpus"
    ls -l "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"/out/corpus/utf8.txt \
        "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"/out/corpus/mixed/
fi
