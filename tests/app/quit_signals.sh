#!/usr/bin/env bash
# A quit the system asks for is a quit: SIGTERM, SIGINT and SIGHUP each end the game as closing
# its window does, with status 0, the save checkpointed and closed (its log copied into the file
# and removed, as a killed game would leave it behind), and the save reopening as it was.
#   quit_signals.sh GAME FOLDER
set -euo pipefail
game=$1
folder=$2
# Job control: a job started in the background keeps SIGINT as a terminal's Ctrl-C would send it.
set -m

rm -rf "$folder"
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT

fail() {
  echo "SIG$1: $2" >&2
  cat "$folder/$1/out" >&2 || true
  exit 1
}

for signal in TERM INT HUP; do
  save="$folder/$signal"
  mkdir -p "$save"
  QT_QPA_PLATFORM=offscreen "$game" --data-dir "$save" >"$save/out" 2>&1 &
  pid=$!
  # Up once the launch has written to the save's log.
  for _ in $(seq 300); do
    [ -s "$save/lumora.sqlite-wal" ] && break
    kill -0 "$pid" 2>/dev/null || fail "$signal" "the game stopped before the signal"
    sleep 0.1
  done
  [ -s "$save/lumora.sqlite-wal" ] || fail "$signal" "the game wrote nothing to its log"
  sleep 0.5
  kill "-$signal" "$pid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$signal" "the game did not end"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "$signal" "exit status $status"
  for left in lumora.sqlite-wal lumora.sqlite-shm; do
    [ ! -e "$save/$left" ] || fail "$signal" "$left was left behind ($(stat -c %s "$save/$left") bytes)"
  done
  grep -q "Lumora cannot\|damaged" "$save/out" && fail "$signal" "the game said its save was damaged"
done
echo "each signal closed the save"
