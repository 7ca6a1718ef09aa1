#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: fuzz_run.sh TARGET SECONDS CORPUS SEEDS...
# SEEDS are files or folders (globs already expanded by the shell or not);
# their files are copied into CORPUS, which keeps what the fuzzer finds
# between runs. A crash leaves its input in CORPUS/../crash-* and fails.
set -euo pipefail
target="$1" seconds="$2" corpus="$3"
shift 3
mkdir -p "$corpus"
for seed in "$@"; do
  for f in $seed; do
    if [ -d "$f" ]; then cp -n "$f"/* "$corpus"/ 2>/dev/null || true
    elif [ -f "$f" ]; then cp -n "$f" "$corpus"/; fi
  done
done
cd "$(dirname "$corpus")"
# Leaks in a loader would be found at the end of the run; -timeout catches an
# input that makes a loader spin.
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
