#!/usr/bin/env bash
# The demo window on a real X server (Xvfb) with the accessibility bus: an AT-SPI client finds its
# controls by name, reads a label, types into a box, chooses a list entry and presses a button, and the
# runtime's events show that each input arrived. Exits 77 (skipped) when the desktop tools are missing.
# Every step waits for what it needs (a display, a bus, a window) with generous limits rather than for a
# fixed time, so that a loaded machine only makes it slower.
set -euo pipefail
demo="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "missing python3-pyatspi"; exit 77; }

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds, false when the time is up.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.2
  done
}
export -f wait_until

# Xvfb picks a free display itself and writes its number once it accepts connections, so that checks
# running at the same time never share a display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
xvfb_ready() {
  [ -s "$work/display" ] && return 0
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb ended:"; cat "$work/xvfb.log"; exit 1; }
  return 1
}
wait_until 60 xvfb_ready || { echo "Xvfb did not start within 60 s"; cat "$work/xvfb.log"; exit 1; }
display="$(tr -d '[:space:]' <"$work/display")"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 XDG_RUNTIME_DIR="$work"
status=0
dbus-run-session -- bash -c '
  # The accessibility bus starts on the first call for its address (D-Bus activation); the demo joins
  # it only if it answers when the demo starts.
  wait_until 60 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "no accessibility bus within 60 s"; exit 1; }
  "$1" show >"$0/events.log" 2>"$0/demo.err" &
  demo_pid=$!
  status=0
  /usr/bin/python3 "$2/desktop_check.py" "$0/events.log" 2>&1 || status=$?
  if [ "$status" != 0 ]; then echo "demo_window said:"; tail -n 20 "$0/demo.err"; fi
  kill $demo_pid 2>/dev/null || true
  exit $status
' "$work" "$demo" "$here" 2>"$work/session.log" || status=$?
# The session's own services (bus launcher, registry) write here; only a failure needs them.
if [ "$status" != 0 ]; then echo "session said:"; tail -n 20 "$work/session.log"; fi
exit $status
