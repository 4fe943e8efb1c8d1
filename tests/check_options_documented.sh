#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option the program's usage text names is described in the manual page
# and offered by the bash completion, so neither falls behind the program.
set -uo pipefail

program="$1"
manual="$2"
completion="$3"

usage="$("$program" --help)" || { echo "FAIL: $program --help failed"; exit 1; }
options="$(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<< "$usage" | tr -d ' ,' | sort -u)"
if [ -z "$options" ]; then
    echo "FAIL: no option found in the usage text"
    exit 1
fi
# The manual page writes "-" as "\-".
manual_text="$(sed 's/\\-/-/g' "$manual")"

failures=0
for option in $options; do
    if ! grep -qE "(^|[^a-z-])$option([^a-z-]|$)" <<< "$manual_text"; then
        echo "FAIL: $option is not in the manual page"
        failures=$((failures + 1))
    fi
    # The completion offers the long forms.
    if [[ "$option" == --* ]] && ! grep -qE "\"$option\"" "$completion"; then
        echo "FAIL: $option is not offered by the completion"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] && echo "documented: $(echo $options)"
exit $((failures > 0))
