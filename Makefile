# The front door: each target sets up whatever it needs. CMake does the real work (see CMakePresets.json).
SOURCES = $(shell find src tests bench desktop -name '*.cpp' -o -name '*.h')
JOBS ?= $(shell nproc)
# The optimised build of `build` and `test`. CI takes `ci`, the same with warnings as errors; a player's `release`
# still builds where a newer compiler warns.
PRESET ?= release

.PHONY: run build test tsan soak bench screenshots levels packages format check-format tidy clean

run: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target word-equations
	build/word-equations

build: packages
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The paint worker, the log from two threads and the real window under ThreadSanitizer.
tsan: packages
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The random tests at their full size. SOAK_SEED=N tries other seeds.
soak: tsan
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	SOAK_PERCENT=100 ctest --preset sanitize -j $(JOBS) --timeout 7200 --tests-regex soak

bench: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target speed-bench
	build/bench/speed-bench

screenshots: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target playtest
	rm -rf build/screenshots
	build/playtest --screenshots build/screenshots

levels: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target level-tool
	authoring/make_levels.py build/level-tool

packages:
	@scripts/install-packages

format:
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages
	cmake --preset debug
	find src desktop -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/debug --quiet --extra-arg=-Wno-unknown-warning-option

clean:
	rm -rf build
