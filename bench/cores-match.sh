#!/bin/sh
# All cores against one core: plays the same seeded games twice with trivane-cli selfplay,
# once with all cores for White and once for Black, and reports the all-cores side's score
# (a win 1, a draw 1/2). A measurement, not a test: the result depends on the machine and its
# load, so run it on a quiet machine.
#
# Usage: bench/cores-match.sh [--cli PATH] [--threads N] [--level L] [--time S] [--games N]
#                             [--jobs N] [--seed S]
# --games counts the games of each colour (so the match has twice as many).
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/release/cli/trivane-cli"
threads="$(nproc)"
level=11
time=1
games=100
jobs=1
seed=1
while [ $# -gt 0 ]; do
    case "$1" in
    --cli) cli="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --level) level="$2"; shift 2 ;;
    --time) time="$2"; shift 2 ;;
    --games) games="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    *) echo "cores-match.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {
    (cd "$work" && "$cli" selfplay --level "$level" --time "$time" --games "$games" \
        --jobs "$jobs" --seed "$seed" "$@")
}
play --white-threads "$threads" --black-threads 1 > "$work/white"
play --white-threads 1 --black-threads "$threads" > "$work/black"

# The all-cores side's points in one run's result lines: WANT names the side it played.
points() {
    awk -v want="$2" '
        { line = tolower($0) }
        line ~ /white wins/ { points += (want == "white") ; next }
        line ~ /black wins/ { points += (want == "black") ; next }
        { points += 0.5 }
        END { print points + 0 }' "$1"
}
asWhite="$(points "$work/white" white)"
asBlack="$(points "$work/black" black)"
awk -v w="$asWhite" -v b="$asBlack" -v n="$games" -v t="$threads" -v l="$level" -v s="$time" \
    'BEGIN {
         printf "%d cores against 1, level %d, %d s a move, %d games of each colour\n", t, l, s, n
         printf "as White %.1f of %d, as Black %.1f of %d: %.1f %% in all\n",
                w, n, b, n, 100 * (w + b) / (2 * n)
     }'
