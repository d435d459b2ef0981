# One-word entries: `make test` installs what is missing, builds and runs every test;
# `make demo` runs the counter beside the table stand-in; `make windows` cross-builds the
# Windows programs into build-win/ (mingw-w64), `make windows-zip` packs them for a player,
# `make windows-installer` makes their installer (NSIS),
# `make test-windows` runs their tests under Wine.

JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build build-san art-pack-tool windows windows-zip windows-installer test test-plain test-san test-windows \
  run-tests-plain run-tests-san run-tests-windows bench bench-counter soak soak-live signature demo package format clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

build-san: deps
	cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDDZ_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-san -j $(JOBS)

# The Windows counter's pictures are drawn by a Linux tool (the artwork needs Qt), built first.
art-pack-tool: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS) --target ddz-art-pack

windows: deps art-pack-tool
	cmake -S . -B build-win -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/mingw-w64-x86_64.cmake \
	  -DDDZ_ART_PACK_TOOL=$(CURDIR)/build/tools/art_pack/ddz-art-pack \
	  -DDDZ_LINUX_BUILD=$(CURDIR)/build $(CMAKE_FLAGS)
	cmake --build build-win -j $(JOBS)

# The zip a Windows player unpacks (build-win/packaging/windows/ddz-counter-VERSION-windows-x64.zip).
windows-zip: windows
	cmake --build build-win --target windows-zip
	@ls build-win/packaging/windows/*.zip

# The installer a Windows player runs (build-win/packaging/windows/ddz-counter-VERSION-setup.exe):
# for the current user, without administrator rights.
windows-installer: windows
	cmake --build build-win --target windows-installer
	@ls build-win/packaging/windows/*-setup.exe

# The Windows build's tests under Wine (a prefix of their own, on a private Xvfb display), with
# its programs compared against the Linux build's.
test-windows: build windows
	@$(MAKE) --no-print-directory run-tests-windows

# The tests that follow a live deal run after the others, REALTIME_JOBS of them side by side.
REALTIME_JOBS ?= 2

test-plain: build
	@$(MAKE) --no-print-directory run-tests-plain

test-san: build-san
	@$(MAKE) --no-print-directory run-tests-san

# Each build's tests, run on what is already built; TEST_ROUND=others or realtime runs only that
# round of the Linux builds' tests.
TEST_ROUND ?= both

run-tests-plain:
	tests/run_ctest.sh build $(JOBS) $(REALTIME_JOBS) $(TEST_ROUND)

run-tests-san:
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  tests/run_ctest.sh build-san $(JOBS) $(REALTIME_JOBS) $(TEST_ROUND)

run-tests-windows:
	tests/wine/run_ctest.sh build-win -j $(JOBS)

# test-plain, test-san and test-windows in turn, each next build compiling at idle priority while
# the live tests of the one before run (scripts/test-all.sh).
test: build
	scripts/test-all.sh

bench: build
	build/bench/ddz_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build/bench/counter/ddz_counter_bench --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true

# The counter live beside the stand-in on a private display: start-up, memory, processor share
# beside ddz-track --live, and a bare Qt window's as the floor under it. About sixteen minutes;
# bench/README.md says what each measures.
bench-counter: build
	tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/startup_time.sh build 10
	tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/follow_memory.sh build 2
	tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/cpu_share.sh build 2 3 20
	tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/bare_qt_share.sh build 140 20 3

soak: build
	build/tests/exactness/ddz_soak 10000

# One digest of what the counter makes of 100 fixed seeded deals (reports, figures, journal
# lines): a change meant to keep behaviour leaves it as it was.
signature: build
	build/tests/exactness/ddz_signature

# The counter live beside the stand-in for 200 deals, each checked through its journal, with what
# it holds after the 20th and the last (bench/README.md); not part of `make test`.
soak-live: build
	tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/soak_live.sh build 200

# The counter beside the table stand-in: on a desktop, live; without a display, on a private
# Xvfb screen for two deals, with screenshots in demo-out/.
demo: build
	scripts/demo.sh build demo-out

# The Debian package, left in build/ as ddz-counter_<version>_<arch>.deb.
package: build
	cmake --build build --target package

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-san build-win
