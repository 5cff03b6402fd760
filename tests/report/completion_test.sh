#!/usr/bin/env bash
# Completes command lines with the installed completion files, as bash does
# on Tab, and checks what is offered. Arguments: the completion folder and
# a scratch folder.
set -uo pipefail
completions=$1
scratch=$2
source /usr/share/bash-completion/bash_completion || exit 77
source "$completions/brimwold-report"
source "$completions/brimwold"

mkdir -p "$scratch/Logs" "$scratch/Other"
: >"$scratch/Uploads.log" >"$scratch/notes.txt"
cd "$scratch" || exit 1
failures=0

# offered COMMAND LINE...: the words offered for the last word of LINE.
offered() {
    local function=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    if [ "$got" != "$want" ]; then
        echo "FAIL: ${*:2} -> '$got', wanted '$want'"
        failures=$((failures + 1))
    fi
}

expect "--by" _brimwold_report brimwold-report --b
expect "csv" _brimwold_report brimwold-report Logs --format c
expect "day month week year" _brimwold_report brimwold-report --by ""
expect "1250 1251 1252 1253 1254" _brimwold_report brimwold-report --codepage ""
expect "Logs Other" _brimwold_report brimwold-report ""
expect "Logs" _brimwold_report brimwold-report --since 2024-01-01 L
expect "notes.txt" _brimwold_report brimwold-report Logs --output n
expect "" _brimwold_report brimwold-report --user ""
expect "Logs Other" _brimwold_report brimwold-report -- ""
expect "--codepage" _brimwold brimwold --c
expect "Logs Other Uploads.log" _brimwold brimwold ""

[ "$failures" -eq 0 ] && echo "every completion as wanted"
exit $((failures > 0))
