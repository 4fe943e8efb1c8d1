#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation sources hold exactly the texts the program translates:
# lupdate over src/, run on copies of them as scripts/update-translations runs
# it, adds no text (one the program shows untranslated) and drops none (one
# left over).
#   check_translations_current.sh LUPDATE SOURCE_ROOT
set -uo pipefail

lupdate="$1"
root="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/resources/translations/quillmar_*.ts "$work/"

messages() { grep -c '<message>' "$1"; }
declare -A before
for ts in "$work"/quillmar_*.ts; do
    before[$ts]="$(messages "$ts")"
done
if ! "$lupdate" -silent -locations none -source-language en -no-obsolete "$root/src" \
    -ts "$work"/quillmar_*.ts >"$work/lupdate.log" 2>&1; then
    echo "FAIL: lupdate:"
    cat "$work/lupdate.log"
    exit 1
fi

failures=0
for ts in "$work"/quillmar_*.ts; do
    name="$(basename "$ts")"
    new="$(awk '/<source>/ { source = $0 } /type="unfinished"/ { print source }' "$ts")"
    if [ -n "$new" ]; then
        echo "FAIL: $name lacks texts of the program:"
        echo "$new"
        failures=$((failures + 1))
    elif [ "$(messages "$ts")" -ne "${before[$ts]}" ]; then
        echo "FAIL: $name holds texts the program no longer has" \
            "(${before[$ts]} messages, the program has $(messages "$ts"))"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] && echo "the translation sources hold the program's texts"
exit $((failures > 0))
