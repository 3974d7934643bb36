#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the fuzzers with clang (libFuzzer + AddressSanitizer) in their own build folder and runs
# each for a bounded time. Usage: run.sh [seconds] [fuzzer...]   (default 60, every fuzzer)
# Fuzzers: api (the REST API's requests), contracts (the providers' answers through the JSON
# contract reader), preferences (the preferences file), caches (the four cache files).
# New inputs go to <build>/fuzz-corpus/<fuzzer>; the seeds in each corpus/ folder are only read.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
build=${API_FUZZ_BUILD:-$root/build-fuzz-api}
seconds=${1:-60}
[ $# -gt 0 ] && shift
fuzzers=${*:-api contracts preferences caches}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run.sh: clang++ is not installed (apt-get install clang)" >&2
    exit 2
fi

# name -> target, folder under tests/ (binary and seeds), max input length
target() {
    case $1 in
    api) echo "app_api_fuzz app/api/fuzz 4096" ;;
    contracts) echo "weather_contract_fuzz weather/fuzz 16384" ;;
    preferences) echo "app_preferences_fuzz app/preferences/fuzz 8192" ;;
    caches) echo "app_caching_fuzz app/caching/fuzz 16384" ;;
    *) echo "run.sh: unknown fuzzer $1" >&2; exit 2 ;;
    esac
}

targets=""
for name in $fuzzers; do
    set -- $(target "$name")
    targets="$targets $1"
done

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
    -DTAVELO_ONLY="foundation;platform;weather;app" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j6

status=0
for name in $fuzzers; do
    set -- $(target "$name")
    folder=$root/tests/$2
    dict=""
    [ -f "$folder/$name.dict" ] && dict="-dict=$folder/$name.dict"
    [ "$name" = api ] && dict="-dict=$folder/api.dict"
    mkdir -p "$build/fuzz-corpus/$name"
    echo "== $name: $seconds s"
    # shellcheck disable=SC2086
    "$build/tests/$2/$1" \
        -max_total_time="$seconds" -timeout=10 -max_len="$3" -rss_limit_mb=2048 \
        $dict -artifact_prefix="$build/$name-" \
        "$build/fuzz-corpus/$name" "$folder/corpus" || status=$?
done
exit $status
