#!/usr/bin/env bash
# Builds the libFuzzer harnesses (tests/fuzz) with clang, AddressSanitizer and
# UBSan in their own folder and runs each for a while from its seeds.
#   scripts/fuzz.sh                     every harness, 180 s each
#   scripts/fuzz.sh -t 600 xmltv        harnesses whose name holds "xmltv"
#   scripts/fuzz.sh -b                  build only
# Options: -t SECONDS per harness, -j JOBS to build with, -b build only.
# A crash leaves its input under <build>/findings/<harness>/ and the script
# ends with a failure. The corpus a run grows is kept under <build>/corpus/
# for the next run; the committed seeds (tests/fuzz/corpus/) stay tiny.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/common.sh"
BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
seconds=180
jobs="$(nproc)"
build_only=0
while getopts "t:j:b" opt; do
    case "$opt" in
    t) seconds="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    b) build_only=1 ;;
    *) sed -n '2,11p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

install_packages
# clang and its fuzzing runtime are needed here only, not by the normal build.
need=()
for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ "${#need[@]}" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# -O1 and line tables only: the instrumented build is long enough as it is.
opt="-O1 -gline-tables-only -DNDEBUG"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$opt" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$opt" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" \
    -DTARKEL_BUILD_FUZZ=ON -DTARKEL_BUILD_TESTS=OFF -DTARKEL_BUILD_BENCH=OFF >/dev/null

harnesses=()
for src in "$ROOT"/tests/fuzz/fuzz_*.cpp; do
    name="$(basename "$src" .cpp)"
    if [ "$#" -eq 0 ]; then
        harnesses+=("$name")
    else
        for want in "$@"; do
            [[ "$name" == *"$want"* ]] && harnesses+=("$name") && break
        done
    fi
done
[ "${#harnesses[@]}" -gt 0 ] || { echo "no harness matches: $*" >&2; exit 2; }
cmake --build "$BUILD_DIR" --parallel "$jobs" --target "${harnesses[@]}"
[ "$build_only" -eq 0 ] || exit 0

# Leaks are not looked for: Qt keeps caches until exit by design, and every
# input would be blamed for them.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:suppressions=$ROOT/scripts/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for name in "${harnesses[@]}"; do
    corpus="$BUILD_DIR/corpus/$name"
    findings="$BUILD_DIR/findings/$name"
    mkdir -p "$corpus" "$findings"
    echo "=== $name: ${seconds}s"
    log="$BUILD_DIR/$name.log"
    rc=0
    "$BUILD_DIR/tests/fuzz/$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" \
        "$ROOT/tests/fuzz/corpus/$name" >"$log" 2>&1 || rc=$?
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|new_units_added|peak_rss_mb)|SUMMARY|artifact_prefix|Test unit written)' "$log" || true
    if [ "$rc" -ne 0 ]; then
        echo "=== $name: FINDING (exit $rc; see $log and $findings/)"
        status=1
    fi
done
exit "$status"
