#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run (and, with
# --test, to test it in a virtual display). Quiet and quick when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
  libglew-dev librapidxml-dev libgl1-mesa-dri gettext
)
if [[ "${1:-}" == "--test" ]]; then
  # llvm brings llvm-symbolizer, which clang only recommends: without it the
  # sanitizers warn on standard error at every start of the sanitized game.
  packages+=(googletest libgtest-dev libbenchmark-dev clang llvm clang-format libclang-rt-dev xvfb xauth xdotool imagemagick x11-utils
             libxml2-utils python3 python3-pil sox vorbis-tools graphviz
             fonts-dejavu-core fonts-dejavu-extra fonts-ebgaramond fonts-droid-fallback
             desktop-file-utils appstream lintian dpkg-dev fakeroot)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
echo "  apt-get update..."
$sudo apt-get update -qq
echo "  apt-get install (a minute or more on a fresh machine)..."
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
