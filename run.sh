#!/usr/bin/env bash
# Builds an optimised Corvalumenix and starts it: ./run.sh [FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCX_BUILD_TESTS=OFF -DCX_BUILD_BENCH=ON -DCX_JOBS="$CX_JOBS" >/dev/null
cmake --build "$root/build/release" -j "$CX_JOBS"
exec "$root/build/release/app/corvalumenix" "$@"
