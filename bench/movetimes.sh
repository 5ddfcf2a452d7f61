#!/bin/sh
# The move times of real games under a time limit: plays computer-against-computer games
# (trivane-cli selfplay --times, level 11 with a 1 s limit by default) and reports the median,
# 95th and 99th percentile and the longest of the computer's think times. A measurement, not a
# test: the figures depend on the machine and its load.
#
# Usage: bench/movetimes.sh [--cli PATH] [--games N] [--jobs N] [--level L] [--time S] [--seed S]
#   --cli    the trivane-cli to run (default build/release/cli/trivane-cli)
#   --games  games in all (default 4), spread over --jobs processes at once (default 1)
#   --seed   the first game's noise seed (default 1); every game has a seed of its own
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/release/cli/trivane-cli"
games=4
jobs=1
level=11
limit=1
seed=1
while [ $# -gt 0 ]; do
    case "$1" in
    --cli) cli="$2" ;;
    --games) games="$2" ;;
    --jobs) jobs="$2" ;;
    --level) level="$2" ;;
    --time) limit="$2" ;;
    --seed) seed="$2" ;;
    *) echo "movetimes.sh: unknown argument $1" >&2; exit 2 ;;
    esac
    shift 2
done
[ "$jobs" -gt "$games" ] && jobs="$games"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Job j plays games j, j + jobs, ... one process per game, so that each game keeps its seed.
job=0
while [ "$job" -lt "$jobs" ]; do
    (
        game="$job"
        while [ "$game" -lt "$games" ]; do
            "$cli" selfplay --level "$level" --time "$limit" --seed $((seed + game)) \
                --times --data-dir "$work" > "$work/game$game.out"
            game=$((game + jobs))
        done
    ) &
    job=$((job + 1))
done
wait

echo "level $level, time limit $limit s, $games games"
# The move lines read "half-move N FROM-TO nodes NODES time SECONDS s".
cat "$work"/game*.out | awk '$1 == "half-move" { print $7 }' | sort -n | awk -v limit="$limit" '
    { t[NR] = $1; if ($1 > limit) ++over }
    # The nearest-rank percentile: the smallest time that at least p % of the moves reach.
    function rank(p,   k) { k = int((p * NR + 99) / 100); return t[k < 1 ? 1 : k] }
    END {
        if (NR == 0) { print "no moves"; exit 1 }
        printf "moves %d, over the limit %d (%.1f %%)\n", NR, over, 100 * over / NR
        printf "median %.3f s, 95th percentile %.3f s, 99th percentile %.3f s, longest %.3f s\n",
            rank(50), rank(95), rank(99), t[NR]
    }'
grep -h "half-moves" "$work"/game*.out | sed 's/^/game: /'
