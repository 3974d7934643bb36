#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the request fuzzer with clang (libFuzzer + AddressSanitizer) in its own build folder and
# runs it for a bounded time. Usage: run.sh [seconds]   (default 60)
# New inputs go to <build>/fuzz-corpus; the seeds in corpus/ are only read.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
build=${API_FUZZ_BUILD:-$root/build-fuzz-api}
seconds=${1:-60}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run.sh: clang++ is not installed (apt-get install clang)" >&2
    exit 2
fi

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
    -DTAVELO_ONLY="foundation;platform;weather;app" >/dev/null
cmake --build "$build" --target app_api_fuzz -j6

mkdir -p "$build/fuzz-corpus"
exec "$build/tests/app/api/fuzz/app_api_fuzz" \
    -max_total_time="$seconds" -timeout=10 -max_len=4096 -rss_limit_mb=2048 \
    -dict="$here/api.dict" -artifact_prefix="$build/" \
    "$build/fuzz-corpus" "$here/corpus"
