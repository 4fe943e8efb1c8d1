#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of quillmar: each case is a command line being typed
# (the last word is the one completed), run in a temporary folder with a few
# files, and the candidates it must offer, sorted and joined by blanks.
set -uo pipefail

completion="$(realpath "$1")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir settings 'my books'
touch notes.txt story.rtf

# shellcheck source=/dev/null
source "$completion" || exit 1

failures=0
expect() {
    local expected="$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillmar
    local got
    got="$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$*' offered '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

expect "--convert --help --open --version" quillmar -
expect "--open" quillmar --op
expect "--convert" quillmar --co
expect "--encoding --help --jobs --lang --output --quiet --settings-dir --structure --style --version" quillmar --convert -
expect "classic modern" quillmar --convert --style ""
expect "modern" quillmar --convert --style m
expect "auto classic" quillmar --convert --structure ""
expect "" quillmar --convert --lang ""
expect "--settings-dir" quillmar --convert --se
expect "koi8-r koi8-u" quillmar --convert --encoding koi
expect "--quiet" quillmar --convert -o out.html --q
expect "my books settings" quillmar --convert --settings-dir ""
expect "settings" quillmar --convert --settings-dir se
expect "- my books notes.txt settings story.rtf" quillmar --convert -o ""
expect "notes.txt" quillmar --convert --quiet no
expect "my books notes.txt settings story.rtf" quillmar ""
expect "notes.txt" quillmar --open no
# After --open every word names a file: no option is offered.
expect "" quillmar --open notes.txt --he
expect "notes.txt" quillmar --open story.rtf no
# A value attached with "=": bash splits the word at the sign ("--style", "="
# and what follows it), and the completion replaces only what follows it.
expect "classic modern" quillmar --convert --style =
expect "modern" quillmar --convert --style = m
expect "auto classic" quillmar --convert --structure =
expect "koi8-r koi8-u" quillmar --convert --encoding = koi
expect "settings" quillmar --convert --settings-dir = se
expect "notes.txt" quillmar --convert --output = no
expect "" quillmar --convert --lang =
# Without "=" in COMP_WORDBREAKS the word stays whole and is replaced whole.
expect "--style=classic --style=modern" quillmar --convert --style=
expect "--encoding=koi8-r --encoding=koi8-u" quillmar --convert --encoding=koi
expect "--structure=auto" quillmar --convert --structure=a
# A cluster of short options ending in one that takes a value.
expect "- my books notes.txt settings story.rtf" quillmar --convert -qo ""
# After "--" every word is a pattern: files, never options or their values.
expect "" quillmar --convert -- --s
expect "my books notes.txt settings story.rtf" quillmar --convert -- --style ""

# The completion is registered for the command name.
complete -p quillmar | grep -q -- '-F _quillmar' || { echo "FAIL: not registered"; failures=$((failures + 1)); }

if [ $failures -gt 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
