#!/bin/sh
# One core against all: searches each position (by default the three slowest level-11
# positions of real games under bench/data and the five search positions of the tests) with
# --threads 1 and --threads N, in turns so that both meet the same machine load, --runs times
# over. It reports each position's mean times, their ratio, and how many times fewer nodes the
# search made on all cores (the rest of the ratio is the speed each core kept); then the median
# and 95th percentile of the times with their ratios, and the geometric mean of the positions'
# ratios. A measurement, not a test: the figures depend on the machine and its load.
#
# Usage: bench/cores.sh [--cli PATH] [--threads N] [--level L] [--seed S] [--runs R]
#                       [POSITION...]
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/release/cli/trivane-cli"
threads="$(nproc)"
level=11
seed=1
runs=1
while [ $# -gt 0 ]; do
    case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --level) level="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --*) echo "cores.sh: unknown argument $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    set -- "$root"/bench/data/real_game_*.txt "$root"/tests/cli/data/search_*.txt
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The nodes and think time that search prints for one position; the search runs in the work
# directory, so the position is named by its whole path.
measure() {
    case "$2" in /*) file="$2" ;; *) file="$PWD/$2" ;; esac
    figures="$( (cd "$work" && "$cli" search --level "$level" --seed "$seed" --threads "$1" \
        -p "$file") | awk '/^score/ { print $4, $6 }')"
    if [ -z "$figures" ]; then
        echo "cores.sh: no search result for $2" >&2
        exit 1
    fi
    echo "$figures"
}

run=1
while [ "$run" -le "$runs" ]; do
    for position in "$@"; do
        one="$(measure 1 "$position")"
        all="$(measure "$threads" "$position")"
        echo "$(basename "$position" .txt) $one $all" >> "$work/times"
    done
    run=$((run + 1))
done

printf '%-28s %9s %9s %8s %11s\n' position "1 core" "$threads cores" speed-up "fewer nodes"
awk -v runs="$runs" '
     # Fields: position, nodes and seconds on one core, nodes and seconds on all.
     !($1 in seen) { seen[$1] = 1; order[++n] = $1 }
     { nodes1[$1] += $2; time1[$1] += $3; nodesN[$1] += $4; timeN[$1] += $5 }
     function sort(v, n,    i, j, t) {
         for (i = 2; i <= n; ++i)
             for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
     }
     function at(v, n, q) { return v[int(q * (n - 1) + 0.5) + 1] }
     END {
         logSum = 0
         for (k = 1; k <= n; ++k) {
             p = order[k]
             one[k] = time1[p] / runs; all[k] = timeN[p] / runs
             ratio = all[k] > 0 ? one[k] / all[k] : 0
             logSum += ratio > 0 ? log(ratio) : 0
             fewer = nodesN[p] > 0 ? nodes1[p] / nodesN[p] : 0
             printf "%-28s %8.3fs %8.3fs %7.2fx %10.2fx\n", p, one[k], all[k], ratio, fewer
         }
         sort(one, n); sort(all, n)
         printf "median: %.3f s on one core, %.3f s on all, %.2fx\n",
                at(one, n, 0.5), at(all, n, 0.5), at(one, n, 0.5) / at(all, n, 0.5)
         printf "95th percentile: %.3f s on one core, %.3f s on all, %.2fx\n",
                at(one, n, 0.95), at(all, n, 0.95), at(one, n, 0.95) / at(all, n, 0.95)
         printf "geometric mean of the speed-ups over %d runs: %.2fx\n", runs, exp(logSum / n)
     }' "$work/times"
