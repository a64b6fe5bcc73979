# Two entry points for a fresh Debian machine:
#   make run   installs what is missing, builds and starts KOVA4
#   make test  installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build build-program run test bench fuzz test-asan clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and what it needs beside it; `make test` builds everything.
build-program: configure
	cmake --build $(BUILD) -j $(JOBS) --target program

run: build-program
	bash scripts/run.sh $(BUILD)

# The tests run without waiting for the disk (eatmydata turns fsync into nothing): their
# files are thrown away, and a killed program's writes still reach the page cache, so the
# kill-during-save tests see what they would see with a real disk. The write-failure loops
# spend a quarter of their time in fsync otherwise. Without it the tests run as they are.
# The 3D viewer's drawing tests need an off-screen OpenGL display (Mesa's EGL): without one
# they fail, unless SKIP_3D_DISPLAY=1 asks to leave them out (ctest then lists them as
# skipped).
SKIP_3D_DISPLAY ?=
REQUIRE_3D_DISPLAY = $(if $(filter 1,$(SKIP_3D_DISPLAY)),0,1)

test: build
	cd $(BUILD) && KOVA_REQUIRE_3D_DISPLAY=$(REQUIRE_3D_DISPLAY) $$(command -v eatmydata) xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j $(JOBS) --timeout 900

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)

# Kept out of `make test`: each fuzzing target for about a minute (clang's libFuzzer).
fuzz:
	bash scripts/install-deps.sh fuzz
	JOBS=$(JOBS) bash scripts/fuzz.sh

# Kept out of `make test`: the whole suite built with AddressSanitizer and UBSan.
test-asan: deps
	KOVA_REQUIRE_3D_DISPLAY=$(REQUIRE_3D_DISPLAY) bash scripts/test-asan.sh build-asan $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
