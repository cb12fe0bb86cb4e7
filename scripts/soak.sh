#!/usr/bin/env bash
# Soak: the endless mode (stage 61) played headless by the bot with a strong save (fighter
# level 80, the zed at upgrade 5, health set very high), sampled every game minute: resident
# memory, heap in use, live objects in all and per class, the object pool, the batch size and
# the bosses met. Prints one row a minute, then the growth per game hour after a warm-up.
#   scripts/soak.sh BINARY GAME_MINUTES [--hard]
# Exits 1 when the run fails; growth is reported, not judged here (the hand-run soak reads it).
set -euo pipefail
binary=${1:?usage: scripts/soak.sh BINARY GAME_MINUTES [--hard]}
minutes=${2:?usage: scripts/soak.sh BINARY GAME_MINUTES [--hard]}
mode=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/inkblade-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The strong save, written by the game itself on quit.
printf 'set GameManager.levelPlayer 80\nset GameManager.levelUpgrade[9] 5\nset GameManager.Tutorial 10\nquit\n' \
  >"$work/prepare.txt"
"$binary" --headless --seed 2 --data-dir "$work/data" --script "$work/prepare.txt" >/dev/null

{
  echo "frames 2"
  echo "set PlayerController.healthLocal 1000000000"
  echo "set PlayerController.HealthMaxPlayer 1000000000"
  for ((m = 1; m <= minutes; m++)); do
    echo "waitgame 60"
    # A level-up refills the health to the level's own maximum, which the hard series' bosses
    # can beat: set it very high again, so the run lasts its hours.
    echo "set PlayerController.healthLocal 1000000000"
    echo "set PlayerController.HealthMaxPlayer 1000000000"
    for v in Time.time Process.residentKB Process.heapKB World.objects Pool.idle Pool.spawned \
             SpawnEnemy.EnemyEndless SpawnEnemy.a GameManager.numberKill GameManager.Key_numberkill World.objectsByClass; do
      echo "get $v"
    done
    echo "count tag:Boss"
  done
} >"$work/soak.txt"

start=$SECONDS
status=0
"$binary" --headless --seed 2 --data-dir "$work/data" --stage 61 ${mode:+--hard} --weapon 9 --autoplay \
  --script "$work/soak.txt" >"$work/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 20 "$work/out.txt"
  echo "soak: the run failed with status $status"
  exit 1
fi

awk -v minutes="$minutes" -v mode="${mode:-normal}" -v seconds=$((SECONDS - start)) '
  /^Time.time = /            { m++; t[m] = $3 }
  /^Process.residentKB = /   { rss[m] = $3 }
  /^Process.heapKB = /       { heap[m] = $3 }
  /^World.objects = /        { obj[m] = $3 }
  /^Pool.idle = /            { idle[m] = $3 }
  /^Pool.spawned = /         { out[m] = $3 }
  /^SpawnEnemy.EnemyEndless = / { batch[m] = $3 }
  /^SpawnEnemy.a = /         { boss[m] = $3 }
  /^GameManager.numberKill = / { kills[m] = $3 }
  /^World.objectsByClass = / { cls[m] = substr($0, 24) }
  /^count tag:Boss = /       { bossesLive[m] = $4 }
  /^Key_numberkill = |^GameManager.Key_numberkill = / { allKills[m] = $3; if (m > 1 && allKills[m] == allKills[m - 1]) { run++; if (run > stall) stall = run } else run = 0 }
  END {
    printf "soak (%s): %d game minutes in %d s\n", mode, m, seconds
    printf "%6s %6s %6s %7s %9s %9s %8s %6s %6s\n", "minute", "batch", "cycle", "kills", "rss KB", "heap KB", "objects", "idle", "out"
    for (i = 1; i <= m; i++)
      printf "%6d %6d %6d %7d %9d %9d %8d %6d %6d\n", i, batch[i], boss[i], kills[i], rss[i], heap[i], obj[i], idle[i], out[i]
    # Warm-up: the first quarter (at least 2 minutes) fills caches and pools.
    w = int(m / 4); if (w < 2) w = 2; if (w >= m) { print "soak: too short to measure growth"; exit 0 }
    hours = (t[m] - t[w]) / 3600
    printf "growth per game hour (minutes %d to %d): resident %+.0f KB, heap %+.0f KB, objects %+.0f\n",
           w, m, (rss[m] - rss[w]) / hours, (heap[m] - heap[w]) / hours, (obj[m] - obj[w]) / hours
    n = split(cls[w], a, " "); for (i = 1; i <= n; i++) { split(a[i], kv, "="); before[kv[1]] = kv[2] }
    n = split(cls[m], a, " "); grew = ""
    for (i = 1; i <= n; i++) { split(a[i], kv, "="); if (kv[2] > before[kv[1]] + 0) grew = grew " " kv[1] "+" (kv[2] - before[kv[1]]) }
    printf "classes with more live objects at the end than after the warm-up:%s\n", grew == "" ? " none" : grew
    printf "batches: the next endless batch has %d enemies; bosses of the cycle met: %d; kills %d\n", batch[m], boss[m], kills[m]
    # Bosses met in all: the cycle counter rises with each, and after the sixth starts again.
    met = boss[1]; cycles = 0
    for (i = 2; i <= m; i++) {
      if (boss[i] >= boss[i - 1]) met += boss[i] - boss[i - 1]
      else { met += 6 - boss[i - 1] + boss[i]; cycles++ }
    }
    printf "bosses met in all: %d; boss cycles completed: %d; game minutes in a row without a kill, at most: %s\n", met, cycles, (stall > 0 ? stall : "none")
  }' "$work/out.txt"
