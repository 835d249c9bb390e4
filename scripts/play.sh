#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and its data, and starts the game.
# Arguments go to the game (see README.md, "Command line"). Without any, the game opens on the
# first level of the harbour scene, ready to play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF -DGW_BENCH=OFF -DGW_DATA=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target gullwake gamedata
exec "$root/build/bin/gullwake" "$@"
