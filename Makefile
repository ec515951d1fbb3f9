# Thin wrapper around CMake: everything a fresh Debian machine needs.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
DEB_PACKAGES := build-essential cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev libbenchmark-dev \
                fonts-dejavu-core tcl xvfb xauth clang-format python3-vtk9 openmpi-bin ffmpeg
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench fuzz clean screenshots

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing Debian packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Opens the window on the example; without a display, runs the headless
# pipeline on it and says where the outputs are.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/kelvo examples/frame3d.s2k; \
	else \
	  mkdir -p out && \
	  echo "No display: running the headless pipeline on examples/frame3d.s2k" && \
	  $(BUILD_DIR)/kelvo info examples/frame3d.s2k && \
	  $(BUILD_DIR)/kelvo render examples/frame3d.s2k -o out/frame3d.png && \
	  $(BUILD_DIR)/kelvo tcl examples/frame3d.s2k -o out/frame3d.tcl && \
	  echo "Outputs: out/frame3d.png (the model view), out/frame3d.tcl (the OpenSees script)"; \
	fi

# The user guide's pictures (docs/*.png), taken anew without a display from
# the real windows and commands on the examples, after real solver runs.
screenshots: build
	tools/guide-screenshots.sh $(BUILD_DIR)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*Bench; do echo "== $$b"; $$b; done

# clang and libFuzzer's runtime, which clang's packages only recommend; where
# they are missing fuzz/run says so, and fails under CI.
FUZZ_SECONDS ?= 600
FUZZ_BUILD ?= build-fuzz
fuzz: DEB_PACKAGES += clang libclang-rt-dev
fuzz: deps
	fuzz/run $(FUZZ_SECONDS) $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD_DIR) build-bench build-fuzz out
