#!/bin/bash
# Runs a command and prints the peaks of its private memory, sampled every 20 ms from
# /proc/PID/smaps_rollup:
#   written: Private_Dirty, every page the process wrote and holds alone (the heap, anonymous
#            mappings, the libraries' data and relocations): what the game costs the machine;
#   private: Private_Dirty + Private_Clean, adding the pages of files (mostly libraries' code)
#            that no other running process maps at that moment, so it falls when another
#            program uses the same libraries.
#
#   tools/measure/peak_private_memory.sh build/release/hosts/desktop/milkatos --stage 20 --max-seconds 8
set -u
if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
"$@" >/dev/null 2>&1 &
pid=$!
written=0
private=0
while kill -0 "$pid" 2>/dev/null; do
  read -r dirty clean < <(awk '/^Private_Dirty:/ { d = $2 } /^Private_Clean:/ { c = $2 }
                               END { print d + 0, c + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null)
  dirty=${dirty:-0}
  clean=${clean:-0}
  if [ "$dirty" -gt "$written" ]; then written=$dirty; fi
  if [ $((dirty + clean)) -gt "$private" ]; then private=$((dirty + clean)); fi
  sleep 0.02
done
wait "$pid"
status=$?
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
echo "peak written: $(mb "$written"); peak private: $(mb "$private"); exit status $status"
