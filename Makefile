# The two commands of the README. Each one installs what it needs on a fresh Debian 12.
# LAYOUT=phone (or windows) builds that layout in a folder of its own (build-phone),
# so that switching layouts rebuilds nothing: `make run LAYOUT=phone`.
LAYOUT ?= auto
BUILD ?= $(if $(filter auto,$(LAYOUT)),build,build-$(LAYOUT))
JOBS ?= $(shell nproc)
# -O1: the build is most of `make test`'s time, and -O1 compiles this code about as fast
# as -O0 and a quarter faster than -O2, while the tests run as fast as with -O2. The
# benchmarks run from a build with the full Release flags (`make bench`, folder -bench).
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"

# ccache, when the machine has it (CMakeLists.txt picks it up), keys its cache on paths
# relative to the source folder: a fresh clone in any folder reuses what another clone
# compiled.
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all deps configure build run test lint ci-after-test bench bench-build screens clean

all: build

deps:
	@bash scripts/install-deps

# The benchmarks are configured with everything else but built only by bench-build,
# ci-after-test (which CI runs after the tests, so that a change that breaks them fails
# CI) and bench.
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DQUILLMERE_LAYOUT=$(LAYOUT) -DQUILLMERE_BENCH=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds only what it runs (the app and the local service), then starts the local
# service with its demo data beside the app; stops it when the app exits.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere quillmere_localservice
	@bash scripts/run-local $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Renders every screen on both layouts to $(BUILD)/screens/<layout>/<name>.png, with
# the layout check at every window size; an unexcused finding fails it.
screens: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere_screens
	@$(BUILD)/tools/screens/quillmere_screens --out $(BUILD)/screens

# Builds the benchmarks without running them.
bench-build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere_bench

# qmllint over every QML module (scripts/qmllint); fails on anything but the kinds the
# Qt 6.4 linter cannot follow. It reads the modules as the build lays them out (their
# type descriptions and the copies of their QML files), so it builds first.
lint: build
	@python3 scripts/qmllint $(BUILD)

# What CI runs after the README's test command (.ci/run): the benchmarks' build (not run)
# and the lint, on the tree that `make test` configured and built. Nothing is configured
# again, so nothing is compiled twice.
ci-after-test:
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere_bench
	@python3 scripts/qmllint $(BUILD)

bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMERE_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target quillmere_bench
	@$(BUILD)-bench/bench/quillmere_bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench
