# The README's commands. Each installs what is missing, so a fresh Debian machine
# needs nothing else.
SHELL := /bin/bash
BUILD := build
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-wqy-microhei xvfb xauth locales-all \
            poppler-utils

.PHONY: deps configure build test run bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake --preset default

build: configure
	cmake --build --preset default

test: build
	ctest --preset default -j2

# With a display: the program on the virtual radio, whose memory lives in build/demo.
# Without one: the same job headless through orvik-cli and orvik-radiosim.
run: build
	@mkdir -p $(BUILD)/demo
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/bin/orvik --virtual-radio $(BUILD)/demo/radio.mem; \
	else \
	  echo "No display found: running the demo headless (read, change a channel, write, read back)."; \
	  tools/demo/headless_demo.sh; \
	fi

clean:
	rm -rf $(BUILD)

# Times a full read and write against the paced virtual radio, then runs every program in
# build/bench/bin (not part of the tests).
bench: build
	bench/transfer_wire_time.sh 5
	@for b in $(BUILD)/bench/bin/*; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done
