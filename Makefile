# The front door: each target sets up whatever it needs. CMake does the real work (see CMakePresets.json).
SOURCES = $(shell find src tests bench desktop -name '*.cpp' -o -name '*.h')
JOBS ?= $(shell nproc)
# The optimised build of `build` and `test`. CI takes `ci`, the same with warnings as errors; a player's `release`
# still builds where a newer compiler warns.
PRESET ?= release

# Each target installs the package lists (packages/) that it needs.
install_packages = @scripts/install-packages play

.PHONY: run game build test tsan soak bench screenshots levels format check-format tidy clean

run: game
	build/word-equations

# Everything that `cmake --install build` puts in place, and nothing that only tests need.
game:
	$(install_packages)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target installable

build:
	$(install_packages) authoring test
	cmake --preset $(PRESET) -DWITH_TESTS=ON
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The paint worker, the log from two threads and the real window under ThreadSanitizer.
tsan:
	$(install_packages) test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The random tests at their full size. SOAK_SEED=N tries other seeds.
soak: tsan
	$(install_packages) authoring test
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	SOAK_PERCENT=100 ctest --preset sanitize -j $(JOBS) --timeout 7200 --tests-regex soak

bench:
	$(install_packages) authoring test
	cmake --preset release -DWITH_TESTS=ON
	cmake --build --preset release -j $(JOBS) --target speed-bench
	build/bench/speed-bench

screenshots:
	$(install_packages)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target playtest
	rm -rf build/screenshots
	build/playtest --screenshots build/screenshots

levels:
	$(install_packages) authoring
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target level-tool
	authoring/make_levels.py build/level-tool

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	$(install_packages) authoring test tidy
	cmake --preset debug
	find src desktop -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/debug --quiet --extra-arg=-Wno-unknown-warning-option

clean:
	rm -rf build
