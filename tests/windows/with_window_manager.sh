#!/usr/bin/env bash
# Runs a test program with openbox managing the X display, as on a desktop
# (window managers decide who gets the keyboard). Exit 77 is a skip.
set -euo pipefail
# Started by an outer run of this script: its window manager is the one.
if [ -n "${BRIMWOLD_WINDOW_MANAGER:-}" ]; then exec "$@"; fi
if [ -n "${QT_QPA_PLATFORM:-}" ] || [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped"; exit 77; fi
command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }
ready="$(mktemp -u)"
openbox --sm-disable --startup "touch $ready" &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.1; done
[ -e "$ready" ] || { echo "openbox did not start"; exit 1; }
BRIMWOLD_WINDOW_MANAGER=openbox "$@"
