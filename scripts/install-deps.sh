#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev sqlite3 libxlsxwriter-dev libgtest-dev googletest libbenchmark-dev
  qt6-base-dev libgl-dev libgif-dev libfontconfig-dev libxcb1-dev qt6-translations-l10n
  libqt6help6 libqt6sql6-sqlite qt6-tools-dev qt6-documentation-tools
  dbus dbus-x11 libdbus-1-dev xvfb xauth xdg-utils
  fonts-dejavu-core fonts-dejavu-extra
  python3 python3-dbus python3-openpyxl poppler-utils
  at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "These Debian packages are missing. Install them as root, then run this again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
