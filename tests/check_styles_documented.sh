#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page styles the program knows (its registry, as the message for an
# unknown style and the usage text name them) are exactly those the bash
# completion offers after --style and the manual page's --style entry names.
#   check_styles_documented.sh PROGRAM MANUAL COMPLETION
set -uo pipefail

program="$1"
manual="$2"
completion="$3"

sorted_words() { tr ' ' '\n' | sed '/^$/d' | LC_ALL=C sort | paste -sd' '; }

# "quillmar: unknown page style ? (classic or modern)" names every style.
message="$("$program" --convert --style '?' none.txt 2>&1 >/dev/null)"
list="$(sed -n 's/^quillmar: unknown page style ? (\(.*\))$/\1/p' <<< "$message" | head -1)"
registered="$(sed 's/, / /g; s/ or / /' <<< "$list" | sorted_words)"
if [ -z "$registered" ]; then
    echo "FAIL: no page style named by the program's message: $message"
    exit 1
fi

failures=0
# The usage text's --style entry, up to the next option, names each one.
usage_entry="$("$program" --help | sed -n '/^  --style /,/^  --[a-z]/p' | sed '$d')"
for style in $registered; do
    if ! grep -qE "(^|[ :])$style \(" <<< "$usage_entry"; then
        echo "FAIL: the usage text's --style entry does not describe $style"
        failures=$((failures + 1))
    fi
done

# The completion: compgen -W "..." on the --style line.
offered="$(sed -n 's/^ *--style) .*compgen -W "\([^"]*\)".*/\1/p' "$completion" | sorted_words)"
if [ "$offered" != "$registered" ]; then
    echo "FAIL: the completion offers '$offered' after --style, the program knows '$registered'"
    failures=$((failures + 1))
fi

# The manual page: the .B words of the --style entry, up to the next .TP.
described="$(sed -n '/^\.BI \\-\\-style /,/^\.TP/p' "$manual" |
    sed -n 's/^\.BR\{0,1\} \([a-z]*\).*/\1/p' | sorted_words)"
if [ "$described" != "$registered" ]; then
    echo "FAIL: the manual page's --style entry names '$described', the program knows '$registered'"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "page styles documented: $registered"
exit $((failures > 0))
