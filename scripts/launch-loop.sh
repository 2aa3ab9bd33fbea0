#!/usr/bin/env bash
# Starts the program many times, several at once beside busy loops, each until its main window has painted
# (CX_STARTUP_PROBE makes it print "shown" and leave), and keeps what every run wrote. A start-up that aborts
# or crashes once in a hundred shows here with its output and, where the run left a core, a backtrace.
#
#     scripts/launch-loop.sh [RUNS [AT_ONCE [BUSY]]]     200 runs, 6 at once, 4 busy loops by default
#
# CX_LAUNCH_BINARY   the program (build/release/app/corvalumenix, as ./run.sh builds it)
# CX_LAUNCH_PLATFORM xcb (default: on an Xvfb of its own at CX_LAUNCH_DISPLAY, :25 by default), offscreen, or
#                    xcb-fresh: every run on an Xvfb started at the same moment as the program, so that the
#                    program meets a display still starting (displays :125 to :140, AT_ONCE at most 16)
# CX_LAUNCH_OUT      where the runs' folders go (a new folder under /tmp by default)
# CX_LAUNCH_LIMIT    seconds a run may take before it counts as hung (60)
# CX_LAUNCH_HOME     "fresh" (default): every run a first start with an empty home of its own, as bench_startup
#                    starts it; "kept": the caller's home
# CX_LAUNCH_FILE     a network every run opens, as `./run.sh FILE` (bench_startup --write-lab=FILE writes one)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-200}
atOnce=${2:-6}
busy=${3:-4}
binary=$(realpath "${CX_LAUNCH_BINARY:-$root/build/release/app/corvalumenix}")
platform=${CX_LAUNCH_PLATFORM:-xcb}
display=${CX_LAUNCH_DISPLAY:-:25}
limit=${CX_LAUNCH_LIMIT:-60}
home=${CX_LAUNCH_HOME:-fresh}
file=()
[[ -n ${CX_LAUNCH_FILE:-} ]] && file=("$(realpath "$CX_LAUNCH_FILE")")
out=${CX_LAUNCH_OUT:-$(mktemp -d /tmp/cx-launch.XXXXXX)}
mkdir -p "$out"
[[ -x $binary ]] || { echo "no program at $binary" >&2; exit 2; }

helpers=()
finish() {
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap finish EXIT
trap 'exit 130' INT TERM

if [[ $platform == xcb ]]; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  export DISPLAY=$display
fi
export QT_QPA_PLATFORM=${platform%-fresh}
for _ in $(seq "$busy"); do
  (while :; do :; done) &
  helpers+=($!)
done

# One run in a folder of its own, so that a core lands beside its output.
launch() {
  local dir=$out/run-$1
  mkdir -p "$dir"
  (
    cd "$dir" || exit
    ulimit -c unlimited
    [[ $home == fresh ]] && mkdir -p home && export HOME=$dir/home
    local server=
    if [[ $platform == xcb-fresh ]]; then
      local number=$((125 + ($1 - 1) % 16))
      while [[ -e /tmp/.X$number-lock ]]; do sleep 0.1; done
      Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >xvfb.log 2>&1 &
      server=$!
      export DISPLAY=:$number
    fi
    CX_STARTUP_PROBE=1 timeout -k 5 "$limit" "$binary" "${file[@]}" >stdout.txt 2>stderr.txt
    echo $? >status.txt
    if [[ -n $server ]]; then
      kill "$server"
      wait "$server"
    fi
  )
}

# The runs still going, of those in `running`.
running=()
prune() {
  local alive=()
  for pid in "${running[@]}"; do kill -0 "$pid" 2>/dev/null && alive+=("$pid"); done
  running=("${alive[@]}")
}
started=$(date +%s)
for i in $(seq "$runs"); do
  while prune; ((${#running[@]} >= atOnce)); do wait -n; done
  launch "$i" &
  running+=($!)
done
for pid in "${running[@]}"; do wait "$pid"; done
seconds=$(($(date +%s) - started))

ok=0 hung=0 failed=0
for dir in "$out"/run-*; do
  status=$(cat "$dir/status.txt" 2>/dev/null || echo missing)
  if [[ $status == 0 ]] && grep -qx shown "$dir/stdout.txt"; then
    ok=$((ok + 1))
    continue
  fi
  if [[ $status == 124 || $status == 137 ]]; then
    hung=$((hung + 1))
    echo "== $(basename "$dir"): no window in ${limit}s"
  else
    failed=$((failed + 1))
    echo "== $(basename "$dir"): ended with $status"
  fi
  sed 's/^/   /' "$dir/stderr.txt"
  for core in "$dir"/core*; do
    [[ -f $core ]] || continue
    gdb -batch -ex 'thread apply all bt' "$binary" "$core" >"$dir/backtrace.txt" 2>&1
    echo "   backtrace: $dir/backtrace.txt"
  done
done
echo "$runs runs ($atOnce at once beside $busy busy loops, $platform) in ${seconds}s: $ok shown, $failed ended" \
  "badly, $hung hung; the runs' output is in $out"
((failed == 0 && hung == 0))
