#!/usr/bin/env bash
# The demo window on a real X server (Xvfb) with the accessibility bus: an AT-SPI client finds its
# controls by name, reads a label, types into a box, chooses a list entry and presses a button, and the
# runtime's events show that each input arrived. Exits 77 (skipped) when the desktop tools are missing.
set -euo pipefail
demo="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "missing python3-pyatspi"; exit 77; }

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# A display number of our own: the first free one from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
dbus-run-session -- bash -c '
  set -e
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
  sleep 0.5
  "$1" show >"$0/events.log" 2>"$0/demo.err" &
  demo_pid=$!
  status=0
  /usr/bin/python3 "$2/desktop_check.py" "$0/events.log" || status=$?
  kill $demo_pid 2>/dev/null || true
  exit $status
' "$work" "$demo" "$here"
