#!/usr/bin/env bash
# A power cut loses at most the week under way: weeks played through the screens on a save on
# disk, then a tap into the next week, then the driver killed (SIGKILL) while it waits for its next
# line and the write-ahead log dropped, as a cut before the log reached the disk would leave it.
# Relaunched on what the file holds, the game is in the week after the last one finished.
# The same holds while the monkey plays: its weeks reach the file between its taps, as a player's
# do, and a cut in the middle of its run finds the weeks it finished.
#   power_cut.sh DRIVER FOLDER
set -euo pipefail
driver=$1
folder=$2
weeks=3

rm -rf "$folder"
mkdir -p "$folder/save" "$folder/monkey-save"
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT

# start SAVE NAME: the driver on SAVE, reading its lines from the pipe NAME.lines (written to on
# descriptor 3), its output in NAME.out and NAME.err.
start() {
  mkfifo "$folder/$2.lines"
  "$driver" --data-dir "$1" <"$folder/$2.lines" >"$folder/$2.out" 2>"$folder/$2.err" &
  pid=$!
  exec 3>"$folder/$2.lines"
}

# answered NAME PATTERN: waits until the driver's output holds PATTERN; fails if it stops first.
answered() {
  for _ in $(seq 600); do
    grep -q "$2" "$folder/$1.out" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the driver stopped:" >&2
      cat "$folder/$1.out" "$folder/$1.err" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "the driver never answered $2" >&2
  exit 1
}

# cut SAVE: the driver killed and the log dropped.
cut() {
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  exec 3>&-
  rm -f "$1/lumora.sqlite-wal" "$1/lumora.sqlite-shm"
}

# relaunched SAVE KEYS...: the state line of a launch on what SAVE's file holds.
relaunched() {
  local save=$1
  shift
  printf 'launch\nstate %s\n' "$*" | "$driver" --data-dir "$save" | tail -n 1
}

start "$folder/save" played
{
  printf 'seed 5\nlaunch\ntype artistNameField Cut Short\ntap saveButton\ntab Home\n'
  for _ in $(seq $weeks); do printf 'tap endWeekButton\ndismiss\n'; done
  # The week under way: a trait trained, which the cut may lose.
  printf 'tab Acting\ntap traitButton1\nstate weekNumberForTracking\n'
} >&3
# The driver answers the last line, then waits on the next.
answered played '"cmd":"state"'
played=$(grep '"cmd":"state"' "$folder/played.out")
cut "$folder/save"
expected="{\"cmd\":\"state\",\"values\":{\"weekNumberForTracking\":$((weeks + 1))}}"
if [ "$played" != "$expected" ]; then
  echo "the weeks were not played: $played" >&2
  exit 1
fi
after=$(relaunched "$folder/save" weekNumberForTracking myName)
wanted="{\"cmd\":\"state\",\"values\":{\"weekNumberForTracking\":$((weeks + 1)),\"myName\":\"Cut Short\"}}"
if [ "$after" != "$wanted" ]; then
  echo "after the cut the save holds $after, where every finished week ($weeks) should be" >&2
  exit 1
fi
echo "power cut: the $weeks finished weeks are all there"

# The monkey: the file as the first week left it, then the monkey let loose; once the file
# changes (a week it ended, checkpointed), the cut.
start "$folder/monkey-save" monkey
printf 'seed 5\nlaunch\ntype artistNameField Cut Short\ntap saveButton\nstate weekNumberForTracking\n' >&3
answered monkey '"cmd":"state"'
file="$folder/monkey-save/lumora.sqlite"
before=$(cksum <"$file")
printf 'monkey 3000 long\n' >&3
for _ in $(seq 3000); do
  [ "$(cksum <"$file")" != "$before" ] && break
  if grep -q '"cmd":"monkey"' "$folder/monkey.out"; then
    echo "no week the monkey played reached the file while it played" >&2
    exit 1
  fi
  kill -0 "$pid" 2>/dev/null || answered monkey '"cmd":"monkey"'
  sleep 0.1
done
if grep -q '"cmd":"monkey"' "$folder/monkey.out" || [ "$(cksum <"$file")" = "$before" ]; then
  echo "no week the monkey played reached the file while it played" >&2
  exit 1
fi
cut "$folder/monkey-save"
after=$(relaunched "$folder/monkey-save" weekNumberForTracking)
week=$(sed -n 's/.*"weekNumberForTracking":\([0-9]*\).*/\1/p' <<<"$after")
if [ -z "$week" ] || [ "$week" -lt 2 ]; then
  echo "after a cut in the monkey's run the save holds $after, where a week it finished should be" >&2
  exit 1
fi
echo "power cut: the monkey's finished weeks are there (week $week)"
