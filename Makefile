# Each target does the whole set-up (packages, configure, build) before it acts,
# and is quick when nothing changed.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DMC_WERROR=ON

FUZZ_DIR ?= build-fuzz

.PHONY: run test sanitize-test fuzz fuzz-long fuzz-build bench disks package build bootstrap configure clean

run: build
	$(BUILD_DIR)/bin/layermc

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The non-GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: bootstrap
	@test -f build-asan/CMakeCache.txt || cmake -S . -B build-asan -G Ninja -DMC_SANITIZE=ON -DMC_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit

# The fuzz targets, built by clang with the sanitizers in their own directory:
# every checked-in seed and crash input once, then each target for 20 s.
fuzz: fuzz-build
	fuzz/run $(FUZZ_DIR) short

# Each target for 10^7 executions, and the library kill test with 300 kills
# per case.
fuzz-long: fuzz-build build
	MC_KILL_ROUNDS=300 $(BUILD_DIR)/shell/material_library/material_library_tests --gtest_filter='MaterialLibraryKill.*'
	fuzz/run $(FUZZ_DIR) long

fuzz-build: bootstrap
	@test -f $(FUZZ_DIR)/CMakeCache.txt || CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DMC_FUZZ=ON -DMC_WERROR=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

# The suite's distribution disks in $(BUILD_DIR)/disks/disk1, disk2, ...
disks: build
	cmake --build $(BUILD_DIR) --target disks

# Every engine headless against the same runs built from the commit before
# the engines' per-entry tables (bench/compare_with_base.sh), each
# simulator's run drawn into its window against the same run headless (in
# bin/, where DEPTHMC's data files are), the counter
# generator's speed-up on every thread count (bench/counter_threads.sh), a
# sweep's speed-up on all cores under either generator (bench/sweep_threads.sh),
# the layer batch path's speed and coefficients (bench/layer_batch.sh), the
# foil batch path's speed and coefficients (bench/foil_batch.sh), the
# gas batch path's speed and where its time goes (bench/gas_batch.sh), the
# depth batch path's speed (bench/depth_batch.sh), a
# counter run's speed-up on every count of MPI ranks (bench/mpi_ranks.sh); the
# Google benchmarks in $(BUILD_DIR)/bench/ give per-trajectory figures, the
# counter generator's against the table's among them.
bench: build
	bench/compare_with_base.sh $(BUILD_DIR)
	bench/counter_threads.sh $(BUILD_DIR)
	bench/sweep_threads.sh $(BUILD_DIR)
	cd $(BUILD_DIR)/bin && ../bench/drawn_bench --benchmark_counters_tabular=true
	bench/layer_batch.sh $(BUILD_DIR)
	bench/foil_batch.sh $(BUILD_DIR)
	bench/gas_batch.sh $(BUILD_DIR)
	bench/depth_batch.sh $(BUILD_DIR)
	bench/mpi_ranks.sh $(BUILD_DIR)

# The Debian package, in $(BUILD_DIR).
package: build
	cmake --build $(BUILD_DIR) --target package

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: bootstrap
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

bootstrap:
	@scripts/bootstrap

clean:
	rm -rf $(BUILD_DIR) build-asan $(FUZZ_DIR)
