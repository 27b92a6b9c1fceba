#!/usr/bin/env bash
# The drawdown map against the NumPy reference: bench/bench_karte.sh DRN_BENCH [REF_MAP_SCRIPT]
#
# Runs the reference (system Python 3 with python3-numpy, one core) on the map's scene, 1000 x 1000
# points and 200 wells, and our steady map and the day-10 map (drn_bench, all cores). Prints both
# times, the ratio, and our sum at the reference's points beside its checksum.
set -euo pipefail
exe=${1:?usage: bench_karte.sh DRN_BENCH [ref-map.py]}
ref=${2:-/work/shared/tools/ref-map.py}
# The system's Python 3, which has Debian's python3-numpy (scripts/deps), not one found first on PATH.
py=/usr/bin/python3

if "$py" -c 'import numpy' 2>/dev/null; then
  refout=$("$py" "$ref" 1000 1000 200 3)
  echo "$refout"
else
  refout=""
  echo "python3-numpy is not installed (scripts/deps): the reference is not run"
fi
json=$("$exe" --benchmark_filter='BM_Karte(Stationaer|Tag10)' --benchmark_format=json 2>/dev/null)
REFOUT="$refout" JSON="$json" "$py" - <<'PY'
import json, os, re
ref = os.environ["REFOUT"]
t_ref = float(re.search(r"median ([0-9.]+) s", ref).group(1)) if ref else None
sum_ref = float(re.search(r"checksum ([-0-9.eE+]+)", ref).group(1)) if ref else None
b = {x["name"].split("/")[0]: x for x in json.loads(os.environ["JSON"])["benchmarks"]}
st = b["BM_KarteStationaer"]
t_st = st["real_time"] / 1000.0
t_10 = b["BM_KarteTag10"]["real_time"] / 1000.0
s = float(re.search(r"Summe ([-0-9.eE+]+)", st.get("label", "")).group(1)) if "label" in st else st["Summe"]
print(f"Drenova steady map 1000x1000, 200 wells, {int(st['Threads'])} threads: {t_st:.4f} s")
print(f"Drenova map at day 10 (Theis): {t_10:.4f} s")
print(f"sum at the reference's points: {s:.6f}")
if t_ref is not None:
    print(f"ratio NumPy / Drenova (steady): {t_ref / t_st:.1f}")
    print(f"reference checksum {sum_ref:.6f}, relative difference {abs(s - sum_ref) / abs(sum_ref):.2e}")
PY
