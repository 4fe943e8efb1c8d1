#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-layers on copies of the source tree: the real tree passes; an
# include that crosses a layer fails wherever below a library's folder it is
# planted (a sub-folder, a sub-folder's sub-folder, any file name), and an
# allowed include in a sub-folder passes. The message names the planted file.
#   test_check_layers.sh SOURCE_ROOT
set -uo pipefail

source_root="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

# A fresh copy of src/ with one planted file: expect "pass" or "fail".
check_case() {
    local name="$1" planted="$2" include="$3" expected="$4"
    local tree="$scratch/$name"
    mkdir -p "$tree"
    cp -r "$source_root/src" "$tree/src"
    if [ -n "$planted" ]; then
        mkdir -p "$(dirname "$tree/src/$planted")"
        printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#include "%s"\n' "$include" \
            >"$tree/src/$planted"
    fi
    local output status=0
    output="$("$source_root/scripts/check-layers" "$tree" 2>&1)" || status=$?
    if [ "$expected" = pass ] && [ "$status" -ne 0 ]; then
        fail "$name: expected to pass, exit $status: $output"
    elif [ "$expected" = fail ]; then
        if [ "$status" -eq 0 ]; then
            fail "$name: src/$planted includes $include, yet the check passed"
        elif [[ $output != *"src/$planted:2:"* ]]; then
            fail "$name: the message does not name src/$planted:2: $output"
        fi
    fi
}

check_case "the real tree" "" "" pass
check_case "platform file includes engine" platform/helper.cpp engine/conversionrun.h fail
check_case "platform sub-folder includes engine" \
    platform/detail/helper.cpp engine/conversionrun.h fail
check_case "engine sub-sub-folder header includes ui" \
    engine/rules/extra/rule.h ui/mainwindow/mainwindow.h fail
check_case "library sub-folder includes workflow from a file of any name" \
    library/parts/rows.inc workflow/documentrun.h fail
check_case "ui sub-folder includes localization" \
    ui/mainwindow/extra.cpp localization/languages.h pass
check_case "engine sub-folder includes its dependency settings" \
    engine/detail/helper.h settings/conversionoptions.h pass

# A root without libraries is an error, not a pass.
mkdir -p "$scratch/empty/src"
if "$source_root/scripts/check-layers" "$scratch/empty" >/dev/null 2>&1; then
    fail "a tree without libraries passed"
fi

[ "$failures" -eq 0 ] && echo "check-layers finds crossings in every file below a library"
exit "$failures"
