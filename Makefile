# The README's commands. Each installs what is missing, so a fresh Debian machine
# needs nothing else.
SHELL := /bin/bash
BUILD := build
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-wqy-microhei xvfb xauth locales-all \
            qt6-translations-l10n desktop-file-utils appstream clang libclang-rt-14-dev \
            poppler-utils
PREFIX ?= /usr/local

.PHONY: deps configure build test test-sanitize fuzz fuzz-long run bench clean install package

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

# The core, the virtual radio and their tests under the address, leak and undefined-behaviour
# sanitizers; the first report fails the run.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-sanitize: deps
	@[ -f $(BUILD)-asan/build.ninja ] || cmake --preset asan -DORVIK_CORE_ONLY=ON
	cmake --build --preset asan
	$(SANITIZER_ENV) ctest --preset asan -j2

# Each fuzz target for FUZZ_SECONDS, starting from seeds made with the virtual radio and
# keeping what it finds in $(FUZZ_BUILD)/corpus; a crashing input lands in $(FUZZ_BUILD)/crashes.
FUZZ_SECONDS ?= 60
FUZZ_BUILD := $(BUILD)-fuzz
FUZZ_TARGETS := data_file image_decode transfer ted_file csv_import
fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORVIK_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target orvik_fuzz
	$(FUZZ_BUILD)/bin/make_fuzz_seeds $(FUZZ_BUILD)/seeds
	@mkdir -p $(FUZZ_BUILD)/crashes
	@echo "$(FUZZ_SECONDS) s per target, $$(date -u +%Y-%m-%dT%H:%MZ)" >$(FUZZ_BUILD)/summary.txt
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  if $(SANITIZER_ENV) $(FUZZ_BUILD)/bin/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) \
	      -timeout=10 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t- \
	      $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/seeds/$$t >$(FUZZ_BUILD)/$$t.log 2>&1; then \
	    echo "$$t: $$(grep -E '^stat::number_of_executed_units' $(FUZZ_BUILD)/$$t.log)" \
	      | tee -a $(FUZZ_BUILD)/summary.txt; \
	  else \
	    tail -60 $(FUZZ_BUILD)/$$t.log; exit 1; \
	  fi; \
	done

# The same targets for longer, before a release: FUZZ_LONG_SECONDS each (30 minutes unless
# given); $(FUZZ_BUILD)/summary.txt keeps the inputs each target tried.
FUZZ_LONG_SECONDS ?= 1800
fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=$(FUZZ_LONG_SECONDS)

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
	rm -rf $(BUILD) $(BUILD)-asan $(FUZZ_BUILD)

# The program, its folder, desktop entry, icons, man pages and udev rule under PREFIX.
install: build
	@if mkdir -p $(PREFIX) 2>/dev/null && [ -w $(PREFIX) ]; then \
	  cmake --install $(BUILD) --prefix $(PREFIX); \
	else \
	  $(SUDO) cmake --install $(BUILD) --prefix $(PREFIX); \
	fi

# A Debian package in build/: sudo apt install ./build/orvik_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

# Times a full read and write against the paced virtual radio, the start-up against an empty
# Qt window, weighs the desktop program and orvik-cli, then runs every program in
# build/bench/bin (not part of the tests).
bench: build
	cmake --build $(BUILD) --target bench_bare_main_window
	bench/transfer_wire_time.sh 5
	bench/group_write_time.sh 5
	bench/startup_memory.sh 15
	@for b in $(BUILD)/bench/bin/*; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done
