#!/usr/bin/env bash
# The calculator as built, with the program's own texts and material data: a host opens the rough
# boring calculator with its values, read back through the accessibility bus, and a code the family
# does not know is refused in an error box that the user answers. Exits 77 (skipped) when the desktop
# tools are missing.
#   host_holemaking_check.sh PROGRAM_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 -c "import dbus" 2>/dev/null || { echo "missing python3-dbus"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A program folder of the check's own: the settings file goes beside the program.
mkdir "$work/program"
cp "$1"/COMQuorix "$1"/*.so "$1"/*.db "$1"/*.ico "$work/program/"
ln -s "$1/menus" "$1/Help" "$work/program/"
exec "$here/../../support/desktop_session.sh" /usr/bin/python3 "$here/host_holemaking_check.py" \
  "$work/program/COMQuorix"
