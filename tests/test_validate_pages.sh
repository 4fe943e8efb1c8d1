#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/validate-pages with a stand-in checker on a build folder of its own
# (the built program, a corpus of one document): a checker that finds nothing
# passes; one that reports an error fails; one that dies without a word (as
# under the kernel's out-of-memory killer) fails too, and is named.
#   test_validate_pages.sh SOURCE_ROOT QUILLMAR
set -uo pipefail

source_root="$(realpath "$1")"
quillmar="$(realpath "$2")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

# A build folder for one case; the checker is a java that runs CHECKER.
check_case() { # name, checker (shell text), expected status, expected text in the output
    local name="$1" checker="$2" expected="$3" text="$4"
    local build="$scratch/$name"
    mkdir -p "$build/src/app" "$build/vnu/node_modules/vnu-jar/build/dist" "$build/corpus-sample-1" \
        "$build/bin"
    ln -s "$quillmar" "$build/src/app/quillmar"
    : >"$build/vnu/node_modules/vnu-jar/build/dist/vnu.jar"
    printf 'A short note.\n' >"$build/corpus-sample-1/note.txt"
    touch "$build/corpus-sample-1/.complete"
    printf '#!/bin/sh\n%s\n' "$checker" >"$build/bin/java"
    chmod +x "$build/bin/java"
    local output status
    output="$(PATH="$build/bin:$PATH" QUILLMAR_VALIDATE_JOBS=2 \
        "$source_root/scripts/validate-pages" --sample 1 "$build" 2>&1)"
    status=$?
    if [ "$status" -ne "$expected" ]; then
        fail "$name: status $status, expected $expected"
        printf '%s\n' "$output" | tail -n 5 >&2
    elif ! printf '%s\n' "$output" | grep -qF -- "$text"; then
        fail "$name: the output lacks: $text"
        printf '%s\n' "$output" | tail -n 5 >&2
    fi
}

check_case clean 'exit 0' 0 "validate-pages: default: "
check_case error 'for f; do case "$f" in /*) last="$f" ;; esac; done
echo "\"$last/x.html\":1.1-1.2: error: planted" ; exit 1' 1 "planted"
check_case silent-death 'kill -9 $$' 1 "the checker ended with status 137"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "test_validate_pages: every case as expected"
