#!/usr/bin/env bash
# Seeds each fuzz target's corpus from the real assets and the committed seeds:
#   scripts/fuzz-seeds.sh OUT_DIR [GAME]   makes OUT_DIR/<target>/ for every fuzz/fuzz_<target>.cpp
# A target's corpus is its committed seeds (fuzz/corpus/<target>/) plus the shipped files it reads,
# and files the built game writes (GAME, default build/default/inkblade): a preferences.json the
# settings would save and a short recording of a stage (under 4 KiB, the fuzzing input limit).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/fuzz-seeds.sh OUT_DIR [GAME]}
game=${2:-build/default/inkblade}
seed() {  # seed TARGET FILE...
  local target=$1; shift
  mkdir -p "$out/$target"
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$out/$target/$(echo "${f#./}" | tr '/ ' '__')"
  done
  return 0
}
for src in fuzz/fuzz_*.cpp; do
  target=$(basename "$src" .cpp); target=${target#fuzz_}
  mkdir -p "$out/$target"
  if [ -d "fuzz/corpus/$target" ]; then cp fuzz/corpus/"$target"/* "$out/$target/"; fi
done
mapfile -t skeletons < <(find assets/skeletons -name '*.json' | sort)
mapfile -t sprites < <(find assets/sprites -name '*.svg' | sort | head -n 40)
seed skeleton "${skeletons[@]}"
seed sound_definition assets/sounds/*.json
seed music_definition assets/music/*.json
seed settings_file assets/settings.json
seed svg_header "${sprites[@]}"
seed script tests/game/stage/scenarios/*.txt

if [ -x "$game" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-seeds.XXXXXX")
  printf '%s\n' 'set Preferences.hudOpacity 60' 'set Preferences.language vi' 'set Preferences.screenShake 0' \
    'set GameManager.TotalCoin 1234' 'call Preferences.save' 'call SaveGameController.SaveGame' >"$work/prefs.txt"
  "$game" --headless --data-dir "$work/data" --script "$work/prefs.txt" >/dev/null 2>&1
  mkdir -p "$out/preferences_file" "$out/replay_file"
  cp "$work/data/preferences.json" "$out/preferences_file/written-by-game.json" 2>/dev/null || true
  "$game" --headless --data-dir "$work/data" --seed 3 --stage 1 --autoplay --frames 200 \
    --record "$work/stage1.replay" >/dev/null 2>&1
  cp "$work/stage1.replay" "$out/replay_file/stage1-recorded.replay" 2>/dev/null || true
  rm -rf "$work"
  for target in preferences_file replay_file; do
    [ -n "$(ls -A "$out/$target")" ] || { echo "fuzz-seeds: $game wrote no seed for $target" >&2; exit 1; }
  done
else
  echo "fuzz-seeds: no game at $game: preferences and replay corpora start from their committed seeds" >&2
fi
