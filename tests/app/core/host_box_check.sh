#!/usr/bin/env bash
# The calculator as built, started as the bus starts it, with no window open: a host's call that raises
# the error box, the box answered through the accessibility bus, and then the host is still served and
# the calculator ends only when the host lets go of its instance. Exits 77 (skipped) when the desktop
# tools are missing.
#   host_box_check.sh PROGRAM_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 -c "import dbus" 2>/dev/null || { echo "missing python3-dbus"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A program folder of the check's own: the settings file goes beside the program.
mkdir "$work/program"
cp "$1"/COMQuorix "$1"/*.so "$1"/*.db "$work/program/"
exec "$here/../../support/desktop_session.sh" /usr/bin/python3 "$here/host_box_check.py" "$work/program/COMQuorix"
