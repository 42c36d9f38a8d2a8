#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libspng-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libimgui-dev
  libcairo2-dev libvorbis-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
)
# Saved cars: zlib for the save file's checksum; clang and its runtime for the fuzz run in scripts/test.sh.
packages+=(zlib1g-dev clang libclang-rt-dev)
# Drawing through OpenGL ES 2 and OpenGL off screen (--renderer): EGL with Mesa's software drivers.
packages+=(libegl1 libegl-mesa0 libgles2 libgl1 libgl1-mesa-dri)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  # Refresh the package lists once when they are missing or older than a day.
  if [[ -z $(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n 1) ]]; then
    $sudo apt-get update
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
