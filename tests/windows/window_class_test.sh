#!/usr/bin/env bash
# Starts the program on the X display and checks what a desktop needs to
# show its icon: the main window's class is the desktop entry's
# StartupWMClass, and the window carries an icon. Arguments: the program and
# its desktop entry. Skipped (77) without an X display.
set -uo pipefail
program=$1
entry=$2
if [ -z "${DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ] || ! command -v xprop >/dev/null; then exit 77; fi

export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
"$program" >/dev/null 2>&1 &
pid=$!

# The display may hold other tests' windows of the same title: ours has our pid.
window=
for _ in $(seq 100); do
  for candidate in $(xwininfo -root -tree 2>/dev/null | awk '/"Brimwold v1.01arses"/ { print $1 }'); do
    if xprop -id "$candidate" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
      window=$candidate
      break
    fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no main window appeared"; exit 1; }

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
case "$class" in
  *"\"$wanted\""*) ;;
  *) echo "FAIL: the desktop entry's StartupWMClass=$wanted is not the window's class"; exit 1 ;;
esac
icon=$(xprop -id "$window" _NET_WM_ICON | head -c 200)
case "$icon" in
  *"not found"* | "") echo "FAIL: the window has no icon"; exit 1 ;;
esac
echo "the window's class and icon are as the desktop entry wants"
