#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a user would get it: unpacked
# into an empty root (dpkg -x), the installed game starts headless from there, reads the
# assets installed beside it (not the source tree's), and the menu entry's command is that
# binary. Usage: scripts/check-deb.sh [build/default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
(cd "$build" && cpack >/dev/null)
deb=$(ls -t "$build"/package/inkblade_*.deb | head -1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/inkblade usr/share/applications/inkblade.desktop \
         usr/share/icons/hicolor/scalable/apps/inkblade.svg usr/share/inkblade/settings.json \
         usr/share/inkblade/sprites usr/share/inkblade/fonts; do
  [ -e "$root/$f" ] || { echo "deb: $f missing"; exit 1; }
done
exec_cmd=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/inkblade.desktop")
[ "$exec_cmd" = inkblade ] || { echo "deb: menu entry runs '$exec_cmd'"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/inkblade.desktop"
fi
# Started the way the menu starts it, by name from PATH, in a folder of no meaning to it.
version=$(cd / && PATH="$root/usr/bin:$PATH" "$exec_cmd" --version)
echo "$version"
grep -qx "assets: $root/usr/share/inkblade" <<<"$version" || { echo "deb: not reading its own assets"; exit 1; }
(cd / && PATH="$root/usr/bin:$PATH" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exec_cmd" --headless --seed 1 --frames 120 --screenshot "$root/frame.png")
[ -s "$root/frame.png" ] || { echo "deb: no frame drawn"; exit 1; }
echo "deb: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) starts from its installed path"
