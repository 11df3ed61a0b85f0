#!/usr/bin/env bash
# Fuzzes the loaders with the harnesses in fuzz/, built by the sanitized
# build (-DTOLLBROOK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++, as test.sh has it).
#
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
#       The campaign: each harness in turn (all of them by default) for
#       SECONDS (600) or a million inputs, whichever comes first, at low
#       priority, starting from its corpus. What it finds new is merged,
#       minimised, into fuzz/corpus/HARNESS/; a crash, hang or leak leaves
#       its input in build/fuzz/findings/ and the script goes on with the next
#       harness and fails at the end. Each run adds a line to
#       fuzz/campaign.tsv: when, harness, inputs run, seconds, outcome,
#       corpus size, coverage (libFuzzer's "cov:" at the end of the run).
#   scripts/fuzz.sh --check SECONDS HARNESS
#       Replays the corpus, then fuzzes SECONDS more and keeps nothing
#       (CTest's fuzz.* tests).
#
# TOLLBROOK_FUZZ_BUILD names the build folder (build/asan).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TOLLBROOK_FUZZ_BUILD:-$root/build/asan}
dict=$root/fuzz/xml.dict
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# An input that takes longer than this is a hang; more memory than this, a leak.
limits=(-timeout=20 -rss_limit_mb=3072 -dict="$dict")

harness_binary() {
    local bin=$build/fuzz/fuzz_$1
    if [[ ! -x $bin ]]; then
        echo "$0: no harness $bin (build with -DTOLLBROOK_FUZZ=ON)" >&2
        return 1
    fi
    echo "$bin"
}

if [[ ${1:-} == --check ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 --check SECONDS HARNESS" >&2; exit 2; }
    seconds=$2 name=$3
    bin=$(harness_binary "$name") || exit 2
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir "$scratch/new"
    status=0
    "$bin" "${limits[@]}" -max_total_time="$seconds" -artifact_prefix="$scratch/" \
        -print_final_stats=1 "$scratch/new" "$root/fuzz/corpus/$name" || status=$?
    if [[ $status -ne 0 ]]; then
        mkdir -p "$root/build/fuzz/findings"
        for found in "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-* "$scratch"/oom-*; do
            [[ -e $found ]] || continue
            cp "$found" "$root/build/fuzz/findings/$name-$(basename "$found")"
            echo "found: build/fuzz/findings/$name-$(basename "$found")" \
                 "(replay: $bin build/fuzz/findings/$name-$(basename "$found"))"
        done
    fi
    exit $status
fi

seconds=${1:-600}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS] [HARNESS...] | --check SECONDS HARNESS" >&2; exit 2; }
shift || true
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    for dir in "$root"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
findings=$root/build/fuzz/findings
mkdir -p "$findings"
[[ -f fuzz/campaign.tsv ]] || printf 'when\tharness\tinputs\tseconds\toutcome\tcorpus\tcoverage\n' >fuzz/campaign.tsv
failed=0
for name in "${names[@]}"; do
    bin=$(harness_binary "$name") || { failed=1; continue; }
    work=$root/build/fuzz/work/$name
    log=$root/build/fuzz/$name.log
    rm -rf "$work" && mkdir -p "$work" "$root/fuzz/corpus/$name"
    began=$SECONDS
    status=0
    nice -n 10 "$bin" "${limits[@]}" -runs=1000000 -max_total_time="$seconds" \
        -artifact_prefix="$findings/$name-" -print_final_stats=1 \
        "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    took=$(( SECONDS - began ))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    # The edges reached by the end of the run, as libFuzzer counts them.
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
    outcome=ok
    if [[ $status -ne 0 ]]; then
        outcome=$(grep -oE '(crash|leak|timeout|oom|slow-unit)-[0-9a-f]+' "$log" | tail -n 1)
        outcome=${outcome:-failed}
        runs=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#')
        failed=1
    fi
    # The corpus and the new finds, minimised together into the corpus.
    merged=$root/build/fuzz/merged/$name
    rm -rf "$merged" && mkdir -p "$merged"
    if nice -n 10 "$bin" "${limits[@]}" -merge=1 "$merged" "$root/fuzz/corpus/$name" "$work" \
            >>"$log" 2>&1 && [[ -n $(ls -A "$merged") ]]; then
        rm -f "$root/fuzz/corpus/$name"/*
        cp "$merged"/* "$root/fuzz/corpus/$name/"
    fi
    size=$(ls "$root/fuzz/corpus/$name" | wc -l)
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%Y-%m-%dT%H:%MZ)" "$name" "${runs:-0}" "$took" \
        "$outcome" "$size" "${cov:-}" | tee -a fuzz/campaign.tsv
done
exit $failed
