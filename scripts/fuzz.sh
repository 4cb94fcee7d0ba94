#!/usr/bin/env bash
# Fuzzes the Solve command (tests/fuzz/fuzz_solve) for a bounded number of
# inputs or time, starting from the seed corpus and the corpus that earlier
# runs grew in build/fuzz/corpus. Exits non-zero on any finding; the input
# that caused it lands in build/fuzz/artifacts/.
#
#   scripts/fuzz.sh [--runs N] [--max-time SECONDS] [--fresh]
#
# --runs N          inputs to try (default 200000)
# --max-time S      stop after S seconds even if N is not reached (default 60)
# --fresh           start from the seeds alone, forgetting the grown corpus
# Builds the fuzz preset first when the binary is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=200000
max_time=60
fresh=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --max-time) max_time="$2"; shift 2 ;;
        --fresh) fresh=1; shift ;;
        # The comment at the top of this script, without its "#".
        -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
        *) echo "fuzz.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

binary=build/fuzz/tests/fuzz/fuzz_solve
if [[ ! -x "$binary" ]]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --target fuzz_solve
fi

corpus=build/fuzz/corpus
artifacts=build/fuzz/artifacts
[[ $fresh -eq 1 ]] && rm -rf "$corpus"
mkdir -p "$corpus" "$artifacts"

# New inputs go to the first corpus folder; the seeds stay untouched.
exec "$binary" "$corpus" tests/fuzz/corpus \
    -dict=tests/fuzz/solve.dict \
    -runs="$runs" \
    -max_total_time="$max_time" \
    -max_len=512 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/"
