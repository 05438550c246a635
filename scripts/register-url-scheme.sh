#!/usr/bin/env bash
# Registers the program for "nuvela://" links in the user's applications
# folder, so that a link opened in a browser or mail starts it (or hands the
# link to the copy that runs). Usage: register-url-scheme.sh <program>
set -euo pipefail
program="$(realpath "$1")"
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
# Exec quoting of the desktop-entry format: backslash, quote, backtick, dollar.
quoted=$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\\\&/g')
cat > "$apps/nuvela.desktop.tmp" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Nuvela
Comment=Okul rehberliği ve okul yönetimi
Exec="$quoted" %u
Terminal=false
Categories=Education;Office;
MimeType=x-scheme-handler/nuvela;
DESKTOP
mv "$apps/nuvela.desktop.tmp" "$apps/nuvela.desktop"
if command -v xdg-mime > /dev/null; then
  xdg-mime default nuvela.desktop x-scheme-handler/nuvela || true
fi
if command -v update-desktop-database > /dev/null; then
  update-desktop-database "$apps" > /dev/null 2>&1 || true
fi
