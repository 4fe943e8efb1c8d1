#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-tidy on a small tree of its own (a copy of the script and of the
# repository's .clang-tidy, one source file, a compile_commands.json): a finding
# outside the baseline fails and is listed; an accepted one passes, also after
# lines above it moved it; a second finding of the same kind on another line
# fails; a finding that is gone passes; a file clang-tidy cannot analyse fails;
# recorded results stand for an unchanged file only.
#   test_check_tidy.sh SOURCE_ROOT
set -uo pipefail

source_root="$(realpath "$1")"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/lib" "$tree/build"
cp "$source_root/scripts/check-tidy" "$tree/scripts/"
cp "$source_root/.clang-tidy" "$tree/"
source="$tree/src/lib/sample.cpp"
cat >"$tree/build/compile_commands.json" <<EOF
[{"directory": "$tree/build", "file": "$source",
  "command": "c++ -std=c++20 -c $source -o sample.o"}]
EOF

failures=0
fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}
# Runs the check; expects the exit status and a text in its output.
expect() {
    local name="$1" wanted_status="$2" wanted_text="$3"
    shift 3
    local output status=0
    output="$("$tree/scripts/check-tidy" "$tree/build" "$@" 2>&1)" || status=$?
    if [ "$status" -ne "$wanted_status" ] || [[ $output != *"$wanted_text"* ]]; then
        fail "$name: expected exit $wanted_status and \"$wanted_text\", got exit $status: $output"
    fi
}

# readability-named-parameter: an unnamed parameter of a function definition.
printf 'int First(int) { return 1; }\n' >"$source"
expect "a finding without a baseline fails, listed with its place" 1 \
    "src/lib/sample.cpp:1:14: all parameters should be named in a function [readability-named-parameter]"
expect "the reviewed finding written to the baseline" 0 "1 finding(s)" --update
grep -q $'^src/lib/sample.cpp\treadability-named-parameter\tint First(int) { return 1; }$' \
    "$tree/scripts/clang-tidy-baseline" || fail "the baseline lacks the finding's key"
expect "the accepted finding passes" 0 "none new"
printf '// A comment.\n\nint First(int) { return 1; }\n' >"$source"
expect "the accepted finding moved down two lines passes" 0 "none new"
printf '// A comment.\n\nint First(int) { return 1; }\nint Second(int) { return 2; }\n' >"$source"
expect "a second finding of the same check fails" 1 "src/lib/sample.cpp:4:15:"
printf 'int First(int first) { return first; }\n' >"$source"
expect "a finding that is gone passes" 0 "1 finding(s) of the baseline are gone"
printf 'int First(int first) { return undeclared; }\n' >"$source"
expect "a file that does not compile fails" 1 "could not analyse"

# The recorded results: a file whose input is unchanged takes them instead of
# a new analysis; any change clang-tidy reads, a comment too, analyses it anew.
printf 'int Third(int third) { return third; }\n' >"$source"
expect "the results of a run recorded" 0 "1 of 1 files analysed" --record
[ -s "$tree/scripts/clang-tidy-results" ] || fail "--record wrote no results"
expect "an unchanged file is not analysed again" 0 "0 of 1 files analysed"
printf 'int Third(int) { return 3; } // NOLINT(readability-named-parameter)\n' >"$source"
expect "a finding its line suppresses passes" 0 "1 of 1 files analysed" --record
printf 'int Third(int) { return 3; } // (readability-named-parameter)\n' >"$source"
expect "a finding no longer suppressed by a comment fails" 1 "src/lib/sample.cpp:1:14:"

[ "$failures" -eq 0 ] && echo "check-tidy fails on new findings only"
exit "$failures"
