#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and its data, and starts the game.
# Extra arguments go to the game (for example --start-level 1:0 or --user DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DGW_TESTS=OFF -DGW_BENCH=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/bin/gullwake" "$@"
