#!/usr/bin/env bash
# Runs a host check against the calculator as built, with the program's own texts and material data, in
# a desktop session of its own. Exits 77 (skipped) when the desktop tools are missing.
#   host_check.sh PROGRAM_FOLDER CHECK_SCRIPT
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 -c "import dbus" 2>/dev/null || { echo "missing python3-dbus"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A program folder of the check's own: the settings file goes beside the program.
mkdir "$work/program"
cp "$1"/COMQuorix "$1"/*.so "$1"/*.db "$1"/*.ico "$work/program/"
ln -s "$1/menus" "$1/Help" "$work/program/"
exec "$here/desktop_session.sh" /usr/bin/python3 "$2" "$work/program/COMQuorix"
