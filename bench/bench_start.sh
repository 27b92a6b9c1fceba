#!/usr/bin/env bash
# Start-up time of the program up to its main window: bench/bench_start.sh DRENOVA [project.dnp] [runs]
#
# Runs the program repeatedly on the offscreen platform for a fresh user of its own (temporary home,
# config and data folder, a settings file as a returning user has it). DRENOVA_AUTOQUIT=start lets
# each run close itself through its normal closing as soon as the main window is up, so a run is the
# whole start-up, the first event-loop turn and the shut-down with the saving of the settings.
# Prints the fastest, the median and the mean wall time in milliseconds.
set -euo pipefail
exe=${1:?usage: bench_start.sh DRENOVA [project.dnp] [runs]}
project=${2:-}
runs=${3:-20}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" APPDATA="$tmp/appdata" XDG_RUNTIME_DIR="$tmp/run"
export QT_QPA_PLATFORM=offscreen DRENOVA_AUTOQUIT=start
mkdir -p "$HOME" "$APPDATA/Ostrel-Software/Drenova" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Optionen]\r\nFnHist=5\r\nLadeLetztes=0\r\n' >"$APPDATA/Ostrel-Software/Drenova/Dnv.ini"

args=()
[ -n "$project" ] && args=("$project")
"$exe" "${args[@]}" 2>/dev/null # warm the file cache once

times=()
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  "$exe" "${args[@]}" 2>/dev/null
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000)))
done
printf '%s\n' "${times[@]}" | sort -n | awk -v n="$runs" '
  { t[NR] = $1; s += $1 }
  END { printf "runs %d  min %.1f ms  median %.1f ms  mean %.1f ms\n", n, t[1] / 1000, t[int((n + 1) / 2)] / 1000, s / n / 1000 }'
