#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page reads cleanly in both of the readers Debian has: mandoc's
# lint (every message, style ones too, such as a date it cannot read) and
# groff with all warnings, rendered as a terminal shows it; and every source
# line fits in 80 columns.
#   check_man_page.sh MANUAL_PAGE
set -uo pipefail

page="$1"
failures=0
for tool in mandoc groff; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

lint="$(mandoc -Tlint -W style "$page" 2>&1)"
status=$?
if [ $status -ne 0 ] || [ -n "$lint" ]; then
    echo "FAIL: mandoc -Tlint (status $status):"
    echo "$lint"
    failures=$((failures + 1))
fi

warnings="$(groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
    echo "FAIL: groff -ww:"
    echo "$warnings"
    failures=$((failures + 1))
fi

long="$(awk 'length > 80 { print FILENAME ":" FNR ": " length " columns" }' "$page")"
if [ -n "$long" ]; then
    echo "FAIL: lines over 80 columns:"
    echo "$long"
    failures=$((failures + 1))
fi

for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
    if ! grep -qx "\.SH \"\{0,1\}$section\"\{0,1\}" "$page"; then
        echo "FAIL: no section $section"
        failures=$((failures + 1))
    fi
done

[ $failures -eq 0 ] && echo "the manual page is clean"
exit $((failures > 0))
