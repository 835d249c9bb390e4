#!/usr/bin/env bash
# Checks the game as a desktop application, from an existing build folder:
#   installs it into a temporary prefix, validates the launcher entry and the AppStream
#   metainfo, and runs the installed program headless with the build folder's data out of
#   reach: it must exit 0 and print nothing on standard output.
# Usage: scripts/package_check.sh [build folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
app_id=io.github.gullwake.GullWake

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/gullwake share/gullwake/game.zxc share/man/man6/gullwake.6 \
         share/icons/hicolor/48x48/apps/gullwake.png share/icons/hicolor/256x256/apps/gullwake.png \
         share/icons/hicolor/scalable/apps/gullwake.svg; do
  [ -e "$prefix/$f" ] || { echo "package check: $f was not installed"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

# The installed program must find its data beside itself, not in the build folder.
mkdir -p "$work/elsewhere"
mv "$build/data" "$build/data.hidden"
restore() { mv "$build/data.hidden" "$build/data"; rm -rf "$work"; }
trap restore EXIT
status=0
(cd "$work/elsewhere" && "$prefix/bin/gullwake" --headless --frames 60 --user "$work/user" \
  >"$work/stdout" 2>"$work/stderr") || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/stdout" ]; then
  echo "package check: the installed game exited with $status"
  echo "--- standard output:"; cat "$work/stdout"
  echo "--- standard error:"; cat "$work/stderr"
  exit 1
fi
version=$("$prefix/bin/gullwake" --version)
case "$version" in
  "Gull Wake "[0-9]*) ;;
  *) echo "package check: --version printed \"$version\""; exit 1 ;;
esac
echo "package check passed ($version)"
