# The README's two commands are `make run` and `make test`; the rest are steps they share.
BUILD      ?= build
SANITIZED  ?= build-sanitize
BENCHDIR   ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKTOY_WERROR=ON

.PHONY: setup build run test test-fast test-unit test-sanitize bench pictures screenshot format clean

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tanktoy

# Every test: the plain build, then the same tests built with AddressSanitizer and UBSan. One
# after the other, even under make -j, so that two builds' window tests never share the machine.
test:
	$(MAKE) test-fast
	$(MAKE) test-sanitize

# The plain build also builds the benchmarks, so that they cannot rot unnoticed.
test-fast: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTANKTOY_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests that need no window at all, in seconds.
test-unit: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L unit

test-sanitize: setup
	cmake -S . -B $(SANITIZED) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTANKTOY_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BENCHDIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DTANKTOY_BENCH=ON
	cmake --build $(BENCHDIR) -j $(JOBS) --target benchmarks
	$(BENCHDIR)/bench/benchmarks

# Redraws the five sprite pictures from their generator into pictures/.
pictures: build
	cmake --build $(BUILD) --target pictures

# Retakes the README's screenshot: an end-to-end test leaves it in the build.
screenshot: build
	ctest --test-dir $(BUILD) --output-on-failure -R 'ShotFlight.*RightAlongTheTanksRow'
	cp $(BUILD)/tests/e2e/screenshot.png docs/screenshot.png

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZED) $(BENCHDIR)
