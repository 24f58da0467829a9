# The README's two commands are `bash scripts/setup run && make run` and the same for `test`: on a
# fresh machine make itself comes from scripts/setup. Every target installs what it needs first.
BUILD      ?= build
SANITIZED  ?= build-sanitize
CLANGDIR   ?= build-clang
BENCHDIR   ?= build-bench
WINDIR32   ?= build-windows-i686
WINDIR64   ?= build-windows-x86_64
WINE_E2E   ?= build-windows-e2e
WEBDIR     ?= build-web
WEB_E2E    ?= build-web-e2e
RELEASEDIR  = build-release
RECHECKDIR = build-release-check
JOBS       ?= $(shell nproc)
# Every build configures its tests, but for the builds that only run, package or measure the toy
# (NO_TESTS), which need none of the tests' libraries.
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANKTOY_WERROR=ON -DTANKTOY_TESTS=ON
NO_TESTS    = -DTANKTOY_TESTS=OFF -DTANKTOY_BENCH=OFF
# Clang's sanitizer build also builds the benchmarks, so that Clang's warnings and the analysers,
# which read its compile database, cover them too.
CLANG_FLAGS = $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTANKTOY_SANITIZE=ON -DTANKTOY_BENCH=ON \
              -DCMAKE_CXX_COMPILER=clang++

.PHONY: check-new-machine configure-plain setup setup-test setup-bench setup-package setup-windows setup-web setup-release release release-check web-configure web-build web test-web-unit screenshot-web web-e2e-configure web-e2e-build test-web bench-web windows-configure windows-configure-all windows-build windows test-windows-unit wine-e2e-configure wine-e2e-build test-windows bench-windows screenshot-windows build run test test-plain test-unit \
        test-sanitize configure-clang test-clang lint lint-linux lint-windows lint-web format-check bench package pictures screenshot \
        format clean

setup:
	@bash scripts/setup run
setup-test:
	@bash scripts/setup test
setup-bench:
	@bash scripts/setup bench
setup-package:
	@bash scripts/setup package
setup-windows:
	@bash scripts/setup windows
setup-web:
	@bash scripts/setup web
setup-release:
	@bash scripts/setup release

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(NO_TESTS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tanktoy

# Every test: the plain build, then the same tests built with AddressSanitizer and UBSan by GCC and
# by Clang, then every test of both Windows builds under Wine, then the web build's unit tests
# under node and its page in a headless browser, then the release built twice and compared (with
# what is not committed yet, as the tests have it), then the analysers and the formatting check.
# One stage after another even under -j, so that no two builds' window tests run at once. In each
# build the unit tests run first: they take seconds, and a fault they find is
# the cheapest to read.
test:
	$(MAKE) test-plain
	$(MAKE) test-sanitize
	$(MAKE) test-clang
	$(MAKE) test-windows
	$(MAKE) test-web-unit
	$(MAKE) test-web
	$(MAKE) release-check ALLOW_DIRTY=1
	$(MAKE) lint
	$(MAKE) format-check

# Runs a build's tests: the unit tests, then all the others.
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir
define run-tests
	$(CTEST) $(1) -L unit
	$(CTEST) $(1) -LE unit
endef

# The page, built by emscripten: build-web/web/ is the folder users get, a static folder that any
# web server serves as it is; build-web/web-test/ is the test build, whose parameters choose a test
# variant. Size matters more than speed here, so it is built for size, without debug information.
web-configure: setup-web
	cmake -S . -B $(WEBDIR) -DCMAKE_BUILD_TYPE=MinSizeRel -DTANKTOY_WERROR=ON -DTANKTOY_TESTS=ON \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake
web-build: web-configure
	cmake --build $(WEBDIR) -j $(JOBS)

# Builds the page and serves its folder on this machine alone, at a free port that it prints.
web: web-build
	python3 -u -m http.server --bind 127.0.0.1 --directory $(WEBDIR)/web 0

# The layer's, the toy's and the web shell's unit tests, built as WebAssembly, under node; then
# the page built again in a folder whose path has spaces and letters beyond ASCII.
test-web-unit: web-build
	$(CTEST) $(WEBDIR) -L unit
	$(CTEST) $(WEBDIR) -L build

# The page's tests in Chromium, Firefox and WebKitGTK, driven from this machine: built by its own
# compiler in a folder of their own, given the web build's folder, which it reads once that is
# configured and builds before its own programs. The bridge's packages come from its lock file with
# `npm ci` as the build starts; nothing downloads a browser.
web-e2e-configure: setup-test web-configure
	cmake -S . -B $(WEB_E2E) $(CMAKE_FLAGS) -DTANKTOY_SHELL=none \
	    -DTANKTOY_WEB_BUILD=$(abspath $(WEBDIR))
web-e2e-build: web-e2e-configure
	cmake --build $(WEB_E2E) -j $(JOBS) --target behaviour_browser behaviour_browser_firefox \
	    behaviour_browser_webkit behaviour_browser_touch

# The behaviour suite on the page users get and on the test build's variants, in a desktop's browser
# window in each of the three engines, and on a phone's touch screen; the engines run side by side.
test-web: web-e2e-build
	$(CTEST) $(WEB_E2E) -L browser

# Every test in the plain build, which also builds the benchmarks, so that they cannot rot
# unnoticed.
test-plain: setup-test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTANKTOY_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	$(call run-tests,$(BUILD))

# The plain build with its tests, for the targets that run some of them.
configure-plain: setup-test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# The tests that need no window at all, in seconds.
test-unit: configure-plain
	cmake --build $(BUILD) -j $(JOBS)
	$(CTEST) $(BUILD) -L unit

test-sanitize: setup-test
	cmake -S . -B $(SANITIZED) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTANKTOY_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	$(call run-tests,$(SANITIZED))

configure-clang: setup-test
	cmake -S . -B $(CLANGDIR) $(CLANG_FLAGS)

test-clang: configure-clang
	cmake --build $(CLANGDIR) -j $(JOBS)
	$(call run-tests,$(CLANGDIR))

# The toy cross-built for 32-bit (i686) and 64-bit (x86_64) Windows, each in a build folder of its
# own with a Wine prefix of its own (its target wine_prefix), made before ctest lists the tests
# (which runs the programs under Wine). $(1) is the folder, $(2) the processor.
define windows-configure
	cmake -S . -B $(1) $(CMAKE_FLAGS) -Wno-dev -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-$(2).cmake \
	    -DWINDOWS_SIGN_CERT=$(WINDOWS_SIGN_CERT) -DWINDOWS_SIGN_KEY=$(WINDOWS_SIGN_KEY) \
	    -DWINDOWS_SIGN_TIMESTAMP=$(WINDOWS_SIGN_TIMESTAMP) -DWINDOWS_SIGN_SHA1=$(if $(WINDOWS_SIGN_SHA1),ON,OFF)
endef
define windows-build
	cmake --build $(1) -j $(JOBS) --target all wine_prefix
endef
WINE_TESTS = WINEPREFIX=$(abspath $(1))/wineprefix WINEDEBUG=-all $(CTEST) $(1)

# The 64-bit build configured alone, for the analysers.
windows-configure: setup-windows
	$(call windows-configure,$(WINDIR64),x86_64)

# Both builds configured.
windows-configure-all: setup-windows
	$(call windows-configure,$(WINDIR32),i686)
	$(call windows-configure,$(WINDIR64),x86_64)

windows-build: windows-configure-all
	$(call windows-build,$(WINDIR32))
	$(call windows-build,$(WINDIR64))

# Both programs, their unit tests, and for each an installer and a zip, in windows/ of its build
# folder. Given WINDOWS_SIGN_CERT and WINDOWS_SIGN_KEY (PEM files of a code-signing certificate
# and its private key), the programs, installers and uninstallers are signed with them; given
# WINDOWS_SIGN_TIMESTAMP too (a time-stamp server's URL), each signature is dated by that server,
# and given WINDOWS_SIGN_SHA1=1, each file is signed with SHA-1 as well as SHA-256.
windows: windows-build

# The unit tests of both builds under Wine.
test-windows-unit: windows-build
	$(call WINE_TESTS,$(WINDIR32)) -L unit
	$(call WINE_TESTS,$(WINDIR64)) -L unit

# The window tests of both builds run on this machine, built by its own compiler in a folder of
# their own, given the two Windows build folders, which it reads once they are configured and
# builds before its own programs.
wine-e2e-configure: setup-test windows-configure-all
	cmake -S . -B $(WINE_E2E) $(CMAKE_FLAGS) -DTANKTOY_SHELL=none \
	    -DTANKTOY_WINDOWS_I686=$(abspath $(WINDIR32)) -DTANKTOY_WINDOWS_X86_64=$(abspath $(WINDIR64))
wine-e2e-build: wine-e2e-configure
	cmake --build $(WINE_E2E) -j $(JOBS) --target behaviour_wine_i686 behaviour_wine_x86_64

# Every Windows test of both builds: the unit tests first, then the installers, then the windows
# of both side by side.
test-windows: wine-e2e-build
	$(call WINE_TESTS,$(WINDIR32)) -L unit
	$(call WINE_TESTS,$(WINDIR64)) -L unit
	$(call WINE_TESTS,$(WINDIR32)) -LE unit
	$(call WINE_TESTS,$(WINDIR64)) -LE unit
	$(CTEST) $(WINE_E2E) -L wine

# clang-tidy with the checks in .clang-tidy, and cppcheck, over our sources; Qt's and GoogleTest's
# headers are not ours to change. Clang's count of warnings it hid in those headers is left out.
# `make lint` lints what this machine can build: the Linux sources always, the Windows sources
# where MinGW-w64 is installed (`bash scripts/setup windows`), the web sources where emscripten is
# (`bash scripts/setup web`). Each part reads the compile database of a build that is only
# configured, never built.
TIDY = xargs -P $(JOBS) -n 1 clang-tidy --quiet
TIDY_QUIET = { grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$$' || true; }
CPPCHECK = cppcheck -j $(JOBS) --quiet --library=googletest --enable=warning,performance,portability \
	    --error-exitcode=1 --inline-suppr --suppress=missingIncludeSystem \
	    --suppressions-list=.cppcheck-suppressions
# The sources that only the other platforms' builds compile, or the builds of their window tests:
# the Windows sources (the win32 folders, and the probe the Wine driver runs under Wine), the
# sources that drive Wine (the wine folders), the web sources (the web folders) and those that
# drive the browser (the browser folder).
NOT_LINUX = '/win32/\|/wine/\|/web/\|/browser/'
# The project's files by patterns, from git or, in the unpacked source archive, from the folder.
SOURCE_FILES = bash scripts/source-files
WINE_SOURCES = $(SOURCE_FILES) '*/wine/*.cpp' | grep -v '^tests/e2e/wine/probe/'
HAVE_WINDOWS = $(shell command -v x86_64-w64-mingw32-g++ >/dev/null && echo yes)
HAVE_WEB = $(shell command -v em++ >/dev/null && echo yes)

lint:
	$(MAKE) lint-linux
	$(if $(HAVE_WINDOWS),$(MAKE) lint-windows,@echo "lint: no MinGW-w64 here: the Windows sources are not linted")
	$(if $(HAVE_WEB),$(MAKE) lint-web,@echo "lint: no emscripten here: the web sources are not linted")

# The sources a build generates, which its compile database lists, for a folder not built yet:
# the form's design data in every build, and the further targets $(2) names.
generate-sources = cmake --build $(1) --target Unit1Files_source $(2)

# The Linux sources (the sources that include Qt take longest, so they go first: tests/ and shell/
# sort last), through Clang's sanitizer build's database.
lint-linux: SHELL := bash
lint-linux: .SHELLFLAGS := -o pipefail -c
lint-linux: configure-clang
	$(call generate-sources,$(CLANGDIR),AppIconFiles_source)
	$(SOURCE_FILES) '*.cpp' | grep -v $(NOT_LINUX) | sort -r | $(TIDY) -p $(CLANGDIR) 2>&1 | $(TIDY_QUIET)
	$(CPPCHECK) --project=$(CLANGDIR)/compile_commands.json -i $(CLANGDIR) --library=qt

# The sources that drive Wine, through the database of the build of their window tests; the
# Windows sources, built by MinGW's GCC alone, whose C++ headers Clang does not find, by cppcheck
# alone, from the 64-bit build's database.
lint-windows: SHELL := bash
lint-windows: .SHELLFLAGS := -o pipefail -c
lint-windows: windows-configure wine-e2e-configure
	$(call generate-sources,$(WINE_E2E))
	$(call generate-sources,$(WINDIR64))
	$(WINE_SOURCES) | $(TIDY) -p $(WINE_E2E) 2>&1 | $(TIDY_QUIET)
	$(CPPCHECK) --project=$(WINE_E2E)/compile_commands.json --file-filter='*/wine/*'
	$(CPPCHECK) --project=$(WINDIR64)/compile_commands.json --file-filter='*/win32/*' \
	    --file-filter='*/wine/probe/*' --library=windows

# Clang reads the web sources as emscripten's compiler driver would have it. For the WebAssembly
# target, clang-tidy takes the playfield's `extern TForm1* Form1;` for a dynamically initialized
# variable in a header, which it is not on any target: that check is left to the other builds.
# cppcheck reads them from the page's build, with what it needs to know of emscripten's macros
# (.cppcheck-emscripten.cfg); the sources that drive the browser come through the database of the
# build of its window tests.
EMSCRIPTEN_SYSROOT = $(shell em-config CACHE)/sysroot
EMSCRIPTEN_TIDY = --checks=-bugprone-dynamic-static-initializers \
	--extra-arg=--target=wasm32-unknown-emscripten \
	--extra-arg=--sysroot=$(EMSCRIPTEN_SYSROOT) --extra-arg=-D__EMSCRIPTEN__ \
	--extra-arg=-DEMSCRIPTEN --extra-arg=-D_LIBCPP_ABI_VERSION=2 \
	--extra-arg=-isystem$(EMSCRIPTEN_SYSROOT)/include/compat \
	--extra-arg=-isystem$(EMSCRIPTEN_SYSROOT)/include/c++/v1
lint-web: SHELL := bash
lint-web: .SHELLFLAGS := -o pipefail -c
lint-web: web-configure web-e2e-configure
	$(call generate-sources,$(WEBDIR))
	$(call generate-sources,$(WEB_E2E))
	$(SOURCE_FILES) '*/browser/*.cpp' | $(TIDY) -p $(WEB_E2E) 2>&1 | $(TIDY_QUIET)
	$(SOURCE_FILES) '*/web/*.cpp' | $(TIDY) -p $(WEBDIR) $(EMSCRIPTEN_TIDY) 2>&1 | $(TIDY_QUIET)
	$(CPPCHECK) --project=$(WEB_E2E)/compile_commands.json --file-filter='*/browser/*'
	$(CPPCHECK) --project=$(WEBDIR)/compile_commands.json --file-filter='*/web/*' \
	    --library=.cppcheck-emscripten.cfg

# Fails on any source that `make format` would change, and where it finds no source to check.
format-check: SHELL := bash
format-check: .SHELLFLAGS := -o pipefail -c
format-check: setup-test
	$(SOURCE_FILES) '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The handlers' figures, then the real window beside a bare Qt window and a bare Xlib window; all
# go to docs/benchmarks.md.
bench: setup-bench
	cmake -S . -B $(BENCHDIR) $(CMAKE_FLAGS) $(NO_TESTS) -DCMAKE_BUILD_TYPE=Release -DTANKTOY_BENCH=ON
	cmake --build $(BENCHDIR) -j $(JOBS) --target benchmarks tanktoy bare_qt_window \
		bare_xlib_window window_bench
	$(BENCHDIR)/bench/benchmarks --benchmark_out=$(BENCHDIR)/handlers.json --benchmark_out_format=json
	$(BENCHDIR)/bench/window_bench --ours $(BENCHDIR)/tanktoy \
		--bare-qt $(BENCHDIR)/bench/bare_qt_window --bare-xlib $(BENCHDIR)/bench/bare_xlib_window \
		--handlers $(BENCHDIR)/handlers.json --out docs/benchmarks.md
	$(MAKE) bench-windows
	$(MAKE) bench-web

# The Windows programs under Wine beside a bare Win32 window, and their sizes: a section of
# docs/benchmarks.md of their own.
bench-windows: wine-e2e-build
	cmake --build $(WINE_E2E) -j $(JOBS) --target wine_bench
	$(WINE_E2E)/bench/wine/wine_bench --build i686 $(abspath $(WINDIR32)) \
		--build x86_64 $(abspath $(WINDIR64)) --prefix-copy scripts/wine-prefix-copy \
		--rounds 9 --out docs/benchmarks.md

# The page beside a minimal WebAssembly page of its kind (built with it) and a bare page in
# headless Chromium, and their sizes: a section of docs/benchmarks.md of its own, after the
# Windows programs'.
bench-web: web-e2e-build
	node bench/web/page-bench.js --bridge $(WEB_E2E)/tests/e2e/browser/bridge \
		--ours $(WEBDIR)/web --wasm-baseline $(WEBDIR)/bare-wasm-page/index.html \
		--baseline bench/baseline/BarePage.html --rounds 15 --out docs/benchmarks.md

# The Debian package, into $(BUILD)/: tanktoy_VERSION_ARCH.deb.
package: setup-package build
	cmake --build $(BUILD) --target package

# Every platform's release file of the last commit, with their checksums, into release/; the
# builds are in build-release/. It refuses a tree with changes not committed unless ALLOW_DIRTY=1.
release: setup-release
	JOBS=$(JOBS) bash scripts/release

# The release, then the same again from its source archive alone in build-release-check/: fails,
# showing where, unless the two are the same bytes; then release/'s files tried as their users
# meet them, the page in Chromium, the package's program and the Windows programs on an X server.
# Those tries use the tests' tools, so it sets up what make test does.
release-check: setup-test
	JOBS=$(JOBS) bash scripts/release check

# The README's set-up-and-run pairs, each in a new Debian 12 root of its own; skipped, saying so,
# where this machine cannot make one.
check-new-machine: setup-test
	JOBS=$(JOBS) bash scripts/check-new-machine

# Redraws the five sprite pictures and the page's icons from their generator into pictures/
pictures: build
	cmake --build $(BUILD) --target pictures

# Retakes the README's screenshot: an end-to-end test leaves it in the build.
screenshot: configure-plain
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -R 'ShotFlight.*RightAlongTheTanksRow'
	cp $(BUILD)/tests/e2e/x11/screenshot.png docs/screenshot.png

# Retakes the README's screenshot of the 64-bit program under Wine.
screenshot-windows: wine-e2e-build
	$(CTEST) $(WINE_E2E) -R 'wine_x86_64.*ShotFlight.*RightAlongTheTanksRow'
	cp $(WINE_E2E)/tests/e2e/wine/screenshot-wine-x86_64.png docs/screenshot-wine.png

# Retakes the README's screenshot of the page, in headless Chromium.
screenshot-web: setup-test web-build
	bash scripts/web-screenshot $(WEBDIR)/web docs/screenshot-web.png

format: SHELL := bash
format: .SHELLFLAGS := -o pipefail -c
format:
	$(SOURCE_FILES) '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZED) $(CLANGDIR) $(BENCHDIR) $(WINDIR32) $(WINDIR64) $(WINE_E2E) $(WEBDIR) $(WEB_E2E) \
	    $(RELEASEDIR) $(RECHECKDIR) build-new-machine
