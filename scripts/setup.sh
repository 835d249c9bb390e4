#!/usr/bin/env bash
# Installs every Debian package the build, the game, the data generator and the tests need.
# Safe to run again: packages already present are skipped, and apt runs only when something is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev libvorbis-dev libopenmpt-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  libfluidsynth-dev musescore-general-soundfont-small libebur128-dev
  vorbis-tools openmpt123
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  clang libclang-rt-14-dev
  xvfb xauth
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
