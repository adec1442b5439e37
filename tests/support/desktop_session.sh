#!/usr/bin/env bash
# Runs a command as a user's desktop would: on an X display of its own (Xvfb, which picks a free one),
# inside a session bus whose accessibility bus is up, so that an AT-SPI client can find and drive the
# programs' windows. Exits 77 (skipped) when the desktop tools are missing. Every step waits for the
# state it needs with generous limits rather than for a fixed time. On failure the session's own
# output (the command's standard error among it) is shown.
#   desktop_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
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

# Xvfb writes its display number once it accepts connections, so that checks running at the same time
# never share a display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
xvfb_ready() {
  [ -s "$work/display" ] && return 0
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb ended:"; cat "$work/xvfb.log"; exit 1; }
  return 1
}
wait_until 60 xvfb_ready || { echo "Xvfb did not start within 60 s"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 XDG_RUNTIME_DIR="$work"
status=0
dbus-run-session -- bash -c '
  # The accessibility bus starts on the first call for its address (D-Bus activation); a program joins
  # it only if it answers when the program starts.
  wait_until 60 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "no accessibility bus within 60 s"; exit 1; }
  exec "$@"
' desktop-session "$@" 2>"$work/session.log" || status=$?
if [ "$status" != 0 ]; then echo "session said:"; tail -n 30 "$work/session.log"; fi
exit $status
