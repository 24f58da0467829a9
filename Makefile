# The README's two commands are `make run` and `make test`; the rest are steps they share.
BUILD      ?= build
SANITIZED  ?= build-sanitize
BENCHDIR   ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKTOY_WERROR=ON

.PHONY: setup build run test test-fast test-sanitize bench pictures format clean

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tanktoy

# Every test: the plain build, then the same tests built with AddressSanitizer and UBSan.
test: test-fast test-sanitize

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(SANITIZED) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTANKTOY_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

# The handlers' figures, then the real window beside a bare Qt window; both go to
# docs/benchmarks.md.
bench: setup
	cmake -S . -B $(BENCHDIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DTANKTOY_BENCH=ON
	cmake --build $(BENCHDIR) -j $(JOBS) --target benchmarks tanktoy bare_qt_window window_bench
	$(BENCHDIR)/bench/benchmarks --benchmark_out=$(BENCHDIR)/handlers.json --benchmark_out_format=json
	$(BENCHDIR)/bench/window_bench --ours $(BENCHDIR)/tanktoy \
		--baseline $(BENCHDIR)/bench/bare_qt_window \
		--handlers $(BENCHDIR)/handlers.json --out docs/benchmarks.md

# Redraws the five sprite pictures from their generator into pictures/.
pictures: build
	cmake --build $(BUILD) --target pictures

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZED) $(BENCHDIR)
