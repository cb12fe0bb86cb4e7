#!/usr/bin/env bash
# Seeds each fuzz target's corpus from the real assets and the committed seeds:
#   scripts/fuzz-seeds.sh OUT_DIR      makes OUT_DIR/<target>/ for every fuzz/fuzz_<target>.cpp
# A target's corpus is its committed seeds (fuzz/corpus/<target>/) plus the shipped files it reads.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/fuzz-seeds.sh OUT_DIR}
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
