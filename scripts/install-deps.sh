#!/usr/bin/env bash
# Installs everything Nuvela needs to build, test and run on Debian 12.
# This is the only list of dependencies. It does nothing when all is present.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache lld pkg-config git
  # the fuzz build: clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # Qt 6 and libraries
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6opengl6-dev
  qt6-pdf-dev qt6-charts-dev qt6-multimedia-dev qt6-positioning-dev
  qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev qt6-image-formats-plugins
  qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev libqpdf-dev
  # the system font list (which bundled fonts the system already has)
  libfontconfig-dev
  # decoders for voice and video messages (Qt's media back end)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # Qt's own texts in Turkish
  qt6-translations-l10n
  # fonts and icon fonts
  fonts-roboto-unhinted fonts-inter fonts-inter-variable fonts-noto-core
  fonts-noto-color-emoji fonts-dejavu-core fonts-material-design-icons-iconfont
  # host program: X11 title bar
  libxcb1-dev
  # real windows and screenshots without a display
  xvfb xauth
  # driving the program under Xvfb by hand (clicks, keys)
  xdotool
  # self-signed certificates for the HTTPS tests
  openssl
  # a private session bus for the desktop-notification tests
  dbus-daemon
)

missing=()
# npm fetches the icon font; the machine image may already bring its own Node.js.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Font Awesome 6 Free (fonts only), kept outside the source tree.
fa_dir="${NUVELA_DEPS_DIR:-/opt/nuvela-deps}/fontawesome"
if [ ! -f "$fa_dir/node_modules/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf" ]; then
  mkdir -p "$fa_dir"
  npm install --prefix "$fa_dir" --no-audit --no-fund --silent @fortawesome/fontawesome-free@6 >/dev/null
fi
