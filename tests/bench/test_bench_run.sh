#!/usr/bin/env bash
# test_bench_run.sh BENCH_RUN: runs bench/run over stand-ins that crash, exit
# with 1, print no figure, hang past the limit and print an ERROR figure, with
# a good one after all of them.
set -uo pipefail
RUN="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$dir/$1"
    chmod +x "$dir/$1"
}
stand_in bench_a_crash 'echo "FIGURE a_ms 1.00 ms"; kill -SEGV $$'
stand_in bench_b_exit1 'echo "FIGURE b_ms 2.00 ms"; exit 1'
stand_in bench_c_silent 'echo "some output, no figure"'
stand_in bench_d_hang 'echo "FIGURE d_ms 4.00 ms"; exec sleep 60'
stand_in bench_e_error 'echo "FIGURE e_ms ERROR the window was never shown"'
stand_in bench_f_good 'echo "FIGURE f_ms 6.00 ms"'
mkdir "$dir/area"  # a folder beside the binaries is passed over

output="$(BENCH_BIN_DIR="$dir" BENCH_TIME_LIMIT=2 bash "$RUN" 2>&1)"
rc=$?
echo "$output"
failed=0
expect() {
    if ! grep -q -E -- "$1" <<<"$output"; then
        echo "MISSING: $1"
        failed=1
    fi
}
expect '^bench/run: bench_a_crash crashed \(SEGV\)$'
expect '^bench/run: bench_b_exit1 exited with status 1$'
expect '^bench/run: bench_c_silent printed no figure$'
expect '^bench/run: bench_d_hang ran out of its 2 s$'
expect '^== bench_f_good'
summary="$(sed -n '/^== figures$/,$p' <<<"$output")"
for line in 'FIGURE a_ms 1.00 ms' 'FIGURE b_ms 2.00 ms' 'FIGURE d_ms 4.00 ms' \
    'FIGURE e_ms ERROR the window was never shown' 'FIGURE f_ms 6.00 ms' \
    '== 6 benchmarks run, 4 failed, 1 ERROR figures'; do
    if ! grep -q -x -F -- "$line" <<<"$summary"; then
        echo "MISSING IN THE SUMMARY: $line"
        failed=1
    fi
done
if [ "$rc" -ne 1 ]; then
    echo "bench/run exited with $rc, not 1"
    failed=1
fi

# Only the ERROR figure of a benchmark that ended well fails the run too;
# a run without failures exits with 0.
BENCH_BIN_DIR="$dir" BENCH_TIME_LIMIT=2 bash "$RUN" 'e_error' >/dev/null 2>&1
[ $? -eq 1 ] || { echo "an ERROR figure alone did not fail the run"; failed=1; }
BENCH_BIN_DIR="$dir" BENCH_TIME_LIMIT=2 bash "$RUN" 'f_good' >/dev/null 2>&1
[ $? -eq 0 ] || { echo "a good run did not exit with 0"; failed=1; }
exit "$failed"
