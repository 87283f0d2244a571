#!/usr/bin/env bash
# A power cut loses at most the week under way: weeks played through the screens on a save on
# disk, then a tap into the next week, then the driver killed (SIGKILL) while it waits for its next
# line and the write-ahead log dropped, as a cut before the log reached the disk would leave it.
# Relaunched on what the file holds, the game is in the week after the last one finished.
#   power_cut.sh DRIVER FOLDER
set -euo pipefail
driver=$1
folder=$2
weeks=3

rm -rf "$folder"
mkdir -p "$folder/save"
mkfifo "$folder/lines"
"$driver" --data-dir "$folder/save" <"$folder/lines" >"$folder/played.out" 2>"$folder/played.err" &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
exec 3>"$folder/lines"

{
  printf 'seed 5\nlaunch\ntype artistNameField Cut Short\ntap saveButton\ntab Home\n'
  for _ in $(seq $weeks); do printf 'tap endWeekButton\ndismiss\n'; done
  # The week under way: a trait trained, which the cut may lose.
  printf 'tab Acting\ntap traitButton1\nstate weekNumberForTracking\n'
} >&3

# The driver answers the last line, then waits on the next.
for _ in $(seq 600); do
  grep -q '"cmd":"state"' "$folder/played.out" && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the driver stopped before the cut:" >&2
    cat "$folder/played.out" "$folder/played.err" >&2
    exit 1
  fi
  sleep 0.1
done
played=$(grep '"cmd":"state"' "$folder/played.out") || {
  echo "the driver never played the weeks" >&2
  exit 1
}
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
exec 3>&-
rm -f "$folder/save/lumora.sqlite-wal" "$folder/save/lumora.sqlite-shm"

expected="{\"cmd\":\"state\",\"values\":{\"weekNumberForTracking\":$((weeks + 1))}}"
if [ "$played" != "$expected" ]; then
  echo "the weeks were not played: $played" >&2
  exit 1
fi
relaunched=$(printf 'launch\nstate weekNumberForTracking myName\n' | "$driver" --data-dir "$folder/save" | tail -n 1)
wanted="{\"cmd\":\"state\",\"values\":{\"weekNumberForTracking\":$((weeks + 1)),\"myName\":\"Cut Short\"}}"
if [ "$relaunched" != "$wanted" ]; then
  echo "after the cut the save holds $relaunched, where every finished week ($weeks) should be" >&2
  exit 1
fi
echo "power cut: the $weeks finished weeks are all there"
