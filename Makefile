# The README's two commands are `bash scripts/setup run && make run` and the same for `test`: on a
# fresh machine make itself comes from scripts/setup. Every target installs what it needs first.
BUILD      ?= build
SANITIZED  ?= build-sanitize
BENCHDIR   ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKTOY_WERROR=ON

.PHONY: setup setup-test setup-bench setup-package build run test test-fast test-sanitize bench \
	package pictures format clean

setup:
	@bash scripts/setup run
setup-test:
	@bash scripts/setup test
setup-bench:
	@bash scripts/setup bench
setup-package:
	@bash scripts/setup package

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tanktoy

# Every test: the plain build, then the same tests built with AddressSanitizer and UBSan.
test: test-fast test-sanitize

test-fast: setup-test build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: setup-test
	cmake -S . -B $(SANITIZED) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTANKTOY_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

bench: setup-bench
	cmake -S . -B $(BENCHDIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DTANKTOY_BENCH=ON
	cmake --build $(BENCHDIR) -j $(JOBS) --target benchmarks
	$(BENCHDIR)/bench/benchmarks

# The Debian package, into $(BUILD)/: tanktoy_VERSION_ARCH.deb.
package: setup-package build
	cmake --build $(BUILD) --target package

# Redraws the five sprite pictures from their generator into pictures/.
pictures: build
	cmake --build $(BUILD) --target pictures

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZED) $(BENCHDIR)
