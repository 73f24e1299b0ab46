# Each target does the whole set-up (packages, configure, build) before it acts,
# and is quick when nothing changed.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DMC_WERROR=ON

.PHONY: run test sanitize-test bench disks package build bootstrap configure clean

run: build
	$(BUILD_DIR)/bin/layermc

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The non-GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test: bootstrap
	@test -f build-asan/CMakeCache.txt || cmake -S . -B build-asan -G Ninja -DMC_SANITIZE=ON -DMC_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit

# The suite's distribution disks in $(BUILD_DIR)/disks/disk1, disk2, ...
disks: build
	cmake --build $(BUILD_DIR) --target disks

# Every engine headless against the same runs built from the commit before
# the engines' per-entry tables (bench/compare_with_base.sh); the Google
# benchmarks in $(BUILD_DIR)/bench/ give per-trajectory figures.
bench: build
	bench/compare_with_base.sh $(BUILD_DIR)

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
	rm -rf $(BUILD_DIR) build-asan
