#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test; then runs
# the Qt-free core and its tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the generation tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DQINGHE_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The sanitizer builds use the database the main build made.
database="$PWD/build/bin/data/namedata.db"
core_only=(-DQINGHE_BUILD_GUI=OFF -DQINGHE_BUILD_BENCH=OFF -DQINGHE_BUILD_DATA=OFF
           -DQINGHE_TEST_DATABASE="$database" -DQINGHE_WERROR=ON)

# The core and all its tests under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DQINGHE_ASAN=ON "${core_only[@]}" >/dev/null
cmake --build build-asan -j "$(nproc)"
ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

# The fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer), each for
# 30 seconds from its seed corpus; the corpus grows in a scratch folder, not in the repository.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQINGHE_FUZZ=ON -DBUILD_TESTING=OFF "${core_only[@]}" >/dev/null
fuzzers=(fuzz_settings_file fuzz_saved_names fuzz_gbk_text fuzz_cli_arguments)
cmake --build build-fuzz -j "$(nproc)" --target "${fuzzers[@]}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for fuzzer in "${fuzzers[@]}"; do
  cp -r "tests/fuzz/corpus/$fuzzer" "$scratch/$fuzzer"
  (cd "$scratch" && "$OLDPWD/build-fuzz/bin/$fuzzer" -max_total_time=30 -print_final_stats=1 "$fuzzer" 2>&1 |
     grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|ERROR|SUMMARY' | sed "s/^/$fuzzer: /")
done

# The worker thread under ThreadSanitizer.
cmake -S . -B build-tsan -G Ninja -DQINGHE_TSAN=ON "${core_only[@]}" >/dev/null
cmake --build build-tsan -j "$(nproc)" --target generate_tests generate_real_data_tests store_tests
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" \
  -R '^(RealData|Combination|NameDatabaseTest|SortRows|ContainsCharacters|GenerationWorker)'
