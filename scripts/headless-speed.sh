#!/usr/bin/env bash
# Headless speed: game seconds per wall second over a whole stage-60 fight, the bot playing the
# zed as the balance table's stage-60 row does (fighter level 80, upgrades 4, potions 3 and 1),
# from the start of the process to the win, on one core. Prints the fight's game seconds, the
# wall and CPU seconds and both rates.
#   scripts/headless-speed.sh BINARY [CORE]     (CORE defaults to 2; needs taskset)
# Exits 1 when the bot does not win within 600 game seconds.
set -euo pipefail
binary=${1:?usage: scripts/headless-speed.sh BINARY [CORE]}
core=${2:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/inkblade-speed.XXXXXX")
trap 'rm -rf "$work"' EXIT

cat >"$work/fight.txt" <<'SCRIPT'
set GameManager.levelPlayer 80
set GameManager.levelUpgrade[0] 4
set GameManager.levelUpgrade[9] 4
set GameManager.numberHealth 3
set GameManager.numberBigHealth 1
waituntil GameManager.isWin == 1 600
get Time.time
quit
SCRIPT

TIMEFORMAT='%R %U %S'
if ! { time taskset -c "$core" "$binary" --headless --autoplay --seed 1 --stage 60 --weapon 9 \
  --data-dir "$work" --script "$work/fight.txt" >"$work/out.txt"; } 2>"$work/time.txt"; then
  cat "$work/out.txt" >&2
  echo "headless-speed: the fight did not end in a win" >&2
  exit 1
fi
grep '^autoplay:' "$work/out.txt" || true
game=$(sed -n 's/^Time.time = //p' "$work/out.txt")
read -r wall user sys < <(tail -n 1 "$work/time.txt")
awk -v g="$game" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
  printf "game %.1f s, wall %.2f s, cpu %.2f s: %.0fx game seconds per wall second, %.0fx per cpu second\n",
         g, w, u + s, g / w, g / (u + s) }'
