#!/usr/bin/env bash
# The demo window on a real X server (Xvfb) with the accessibility bus: an AT-SPI client finds its
# controls by name, reads a label, types into a box, chooses a list entry, selects options and presses a
# button, and the runtime's events show that each input arrived. Exits 77 (skipped) when the desktop
# tools are missing.
set -euo pipefail
demo="$1"
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../support/desktop_session.sh" bash -c '
  work="$(mktemp -d)"
  trap "rm -rf \"$work\"" EXIT
  "$1" show >"$work/events.log" 2>"$work/demo.err" &
  demo_pid=$!
  status=0
  /usr/bin/python3 "$2/desktop_check.py" "$work/events.log" 2>&1 || status=$?
  if [ "$status" != 0 ]; then echo "demo_window said:"; tail -n 20 "$work/demo.err"; fi
  kill $demo_pid 2>/dev/null || true
  exit $status
' desktop-check "$demo" "$here"
