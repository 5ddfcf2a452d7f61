#!/bin/sh
# One core against all: searches each position (by default the three slowest level-11
# positions of real games under bench/data and the five search positions of the tests) with
# --threads 1 and --threads N, in turns so that both meet the same machine load, and reports
# each position's times and the median and 95th percentile of the times on one core and on
# all, with their ratios. A measurement, not a test: the figures depend on the machine and its load.
#
# Usage: bench/cores.sh [--cli PATH] [--threads N] [--level L] [--seed S] [POSITION...]
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/release/cli/trivane-cli"
threads="$(nproc)"
level=11
seed=1
while [ $# -gt 0 ]; do
    case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --level) level="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --*) echo "cores.sh: unknown argument $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    set -- "$root"/bench/data/real_game_*.txt "$root"/tests/cli/data/search_*.txt
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The think time that search prints for one position.
seconds() {
    (cd "$work" && "$cli" search --level "$level" --seed "$seed" --threads "$1" -p "$2") |
        awk '/^score/ { print $6 }'
}

printf '%-28s %9s %9s %8s\n' position "1 core" "$threads cores" speed-up
for position in "$@"; do
    one="$(seconds 1 "$position")"
    all="$(seconds "$threads" "$position")"
    echo "$position $one $all" >> "$work/times"
    awk -v p="$(basename "$position" .txt)" -v a="$one" -v b="$all" \
        'BEGIN { printf "%-28s %8.3fs %8.3fs %7.2fx\n", p, a, b, (b > 0 ? a / b : 0) }'
done
awk '{ one[NR] = $2; all[NR] = $3 }
     function sort(v, n,    i, j, t) {
         for (i = 2; i <= n; ++i)
             for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
     }
     function at(v, n, q) { return v[int(q * (n - 1) + 0.5) + 1] }
     END {
         n = NR; sort(one, n); sort(all, n)
         printf "median: %.3f s on one core, %.3f s on all, %.2fx\n",
                at(one, n, 0.5), at(all, n, 0.5), at(one, n, 0.5) / at(all, n, 0.5)
         printf "95th percentile: %.3f s on one core, %.3f s on all, %.2fx\n",
                at(one, n, 0.95), at(all, n, 0.95), at(one, n, 0.95) / at(all, n, 0.95)
     }' "$work/times"
