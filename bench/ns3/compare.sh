#!/usr/bin/env bash
# RIP on the 10 x 10 grid over 60 simulated seconds: bench_engine_protocols --only=rip against ns-3's RIP on
# the same grid, on this machine, taking turns so that a slow minute of a shared machine moves both alike.
#
#     bench/ns3/compare.sh [PAIRS]            PAIRS interleaved runs (10 unless given), each pair's real times,
#                                             their ratio and the median ratio
#     bench/ns3/compare.sh --instructions     each once under callgrind, counting the timed run alone
#     bench/ns3/compare.sh --link=p2p ...     ns-3 on point-to-point links instead of two-node CSMA segments
#
# Needs Debian's ns-3 (apt-get install libns3-dev libgsl-dev ns3: ns-3's CMake package names the helper programs
# that ns3 installs) and valgrind for --instructions. Builds both optimised when out of date: ours in
# build/release as ./run.sh does, ns-3's in build/ns3.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

pairs=10
instructions=0
link=--link=csma
for arg in "$@"; do
  case "$arg" in
    --instructions) instructions=1 ;;
    --link=csma | --link=p2p) link=$arg ;;
    [1-9] | [1-9][0-9] | [1-9][0-9][0-9]) pairs=$arg ;;
    *)
      echo "usage: $0 [PAIRS] [--instructions] [--link=csma|p2p]" >&2
      exit 2
      ;;
  esac
done

source "$root/scripts/setup.sh"
ours=$root/build/release/bench/bench_engine_protocols
theirs=$root/build/ns3/rip_grid_ns3
# Configured once; rebuilt when a source changed.
if [ ! -f "$root/build/release/build.ninja" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCX_BUILD_TESTS=OFF -DCX_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$root/build/release" -j "$CX_JOBS" --target bench_engine_protocols >/dev/null
if [ ! -f "$root/build/ns3/build.ninja" ]; then
  cmake -S "$root/bench/ns3" -B "$root/build/ns3" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$root/build/ns3" -j "$CX_JOBS" >/dev/null

# run LOG COMMAND...: runs a driver, keeps all it said in LOG, and prints its line of real time.
run() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "failed: $*" >&2
    cat "$log" >&2
    exit 1
  fi
  grep ' s real for ' "$log"
}

# The real seconds of a driver's line: the number before "s real".
realTime() {
  awk '{ for (i = 1; i + 2 <= NF; ++i) if ($(i + 1) == "s" && $(i + 2) == "real") { print $i; exit } }'
}

scratch=$root/build/ns3/compare
mkdir -p "$scratch"

if ((instructions)); then
  # Both drivers time their run inside a function of the same name; callgrind counts inside it alone.
  toggle='*::seconds(std::function*'
  count() {
    local name=$1
    shift
    run "$scratch/$name.log" valgrind --tool=callgrind "--toggle-collect=$toggle" \
      "--callgrind-out-file=$scratch/$name.callgrind" "$@" >/dev/null
    awk '/^summary:/ { print $2 }' "$scratch/$name.callgrind"
  }
  mine=$(count ours "$ours" --only=rip)
  other=$(count ns3 "$theirs" "$link")
  printf 'Instructions of the timed run: ours %s, ns-3 %s, ours over ns-3 %.3f\n' "$mine" "$other" \
    "$(awk -v a="$mine" -v b="$other" 'BEGIN { print a / b }')"
  exit 0
fi

ratios=()
for ((i = 1; i <= pairs; ++i)); do
  mine=$(run "$scratch/ours.log" "$ours" --only=rip | realTime)
  other=$(run "$scratch/ns3.log" "$theirs" "$link" | realTime)
  ratio=$(awk -v a="$mine" -v b="$other" 'BEGIN { printf "%.3f", a / b }')
  ratios+=("$ratio")
  printf 'pair %2d: ours %6.3f s, ns-3 %6.3f s, ours over ns-3 %s\n' "$i" "$mine" "$other" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')
printf 'median of %d pairs: ours over ns-3 %.3f\n' "$pairs" "$median"
