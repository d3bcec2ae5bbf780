# A newcomer's two commands on a fresh Debian machine: `make run` and `make test`.
# Each target installs what it needs (as root), configures and builds first.

BUILD     ?= build
BUILDTYPE ?= RelWithDebInfo
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

# Debian packages the project needs to build, test and run. Reading aloud:
# Qt TextToSpeech (its header needs qt6-declarative-dev's QtQmlIntegration,
# which Debian 12's qt6-speech-dev does not pull in) with speech-dispatcher,
# whose espeak-ng speaks Mandarin. The progress window's charts: Qt Charts.
# drvbank's translations: lrelease (qt6-l10n-tools) and Qt's CMake for it
# (Qt6LinguistTools, in qt6-tools-dev).
DEB_PACKAGES := cmake make g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev \
                fonts-noto-cjk fonts-dejavu-core sqlite3 qt6-charts-dev \
                qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin \
                speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
                qt6-l10n-tools qt6-tools-dev

.PHONY: deps configure build run demobank test test-sanitize test-fuzz bench bench-import simulate screenshot install package clean

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        echo "Installing:$$missing"; \
	        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null || exit 1; \
	    else \
	        echo "Missing Debian packages. Run:"; \
	        echo "  sudo apt-get install -y$$missing"; \
	        exit 1; \
	    fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILDTYPE) $(CMAKE_ARGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the trainer with run/ as its current directory, with a demo bank there.
run: build demobank
	cd run && ../$(BUILD)/drvtrainer

# The demo banks, subject one's drv2013.db and subject four's kemu4.db:
# makebank's questions and pictures built into a bank by drvbank import,
# checked by drvbank check (tools/demobank.sh).
demobank: build
	@mkdir -p run
	@[ -f run/drv2013.db ] || sh tools/demobank.sh $(BUILD) run/drv2013.db
	@[ -f run/kemu4.db ] || sh tools/demobank.sh $(BUILD) run/kemu4.db 4

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# PNGs of every window, drawn offscreen, in $(BUILD)/screenshots/, and again
# for screens at 1.5 and 2 times the resolution in x1.5/ and x2/ below it.
screenshot: build demobank
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshot/screenshot $(BUILD)/screenshots run/drv2013.db run/kemu4.db
	for scale in 1.5 2; do \
	    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$$scale $(BUILD)/tools/screenshot/screenshot \
	        $(BUILD)/screenshots/x$$scale run/drv2013.db run/kemu4.db || exit 1; \
	done

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# leak detection on. Leaks inside the system's font and display libraries are
# theirs, not ours: tests/sanitizer/lsan.supp names them.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDRV_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

# The fuzz target: hostile banks built from arbitrary bytes and the program
# driven over them, for FUZZ_SECONDS, with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer. Not part of `make test`. New inputs go to
# $(FUZZ_BUILD)/corpus, findings to $(FUZZ_BUILD)/findings; a finding is
# replayed by `$(FUZZ_BUILD)/tests/fuzz/bankfuzzer <file>` and belongs, once
# mended, in tests/fuzz/regressions/. Leak checks stay with test-sanitize: Qt's
# lazily built caches would read as leaks of single inputs.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 90
test-fuzz: deps
	@if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
	        | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        echo "Installing: clang libclang-rt-14-dev"; \
	        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-14-dev >/dev/null || exit 1; \
	    else \
	        echo "libFuzzer is missing. Run:"; echo "  sudo apt-get install -y clang libclang-rt-14-dev"; exit 1; \
	    fi; \
	fi
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRV_FUZZ=ON \
	    -DDRV_INSTALL=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) --target bankfuzzer -j $(JOBS)
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    $(FUZZ_BUILD)/tests/fuzz/bankfuzzer $(abspath $(FUZZ_BUILD))/corpus $(CURDIR)/tests/fuzz/corpus \
	        -max_total_time=$(FUZZ_SECONDS) -timeout=30 -rss_limit_mb=2048 -max_len=4096 \
	        -artifact_prefix=$(abspath $(FUZZ_BUILD))/findings/ -print_final_stats=1

# The speed of the user actions beside their floors, and the memory of a long
# session: one table, on the real bank beside the project (DRV_REALBANK_DIR
# names another place) and on the demo bank. Not part of `make test`.
bench: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' bench/drvbench

# The peak memory of drvbank import on a million-row CSV (also with every row
# refused) and JSON file, by /usr/bin/time. Not part of `make test`.
ROWS ?= 1000000
bench-import: build
	bench/importmemory.sh $(BUILD)/tools/drvbank/drvbank $(ROWS)

# Simulated learners practise the real-world bank (DRV_REALBANK_DIR names
# another place) for 30 days in each way of practising: the answers each way
# needs to a true 90 % chance of passing, and the readiness figure against
# their exams. Its last line says which targets are met. Not part of `make test`.
simulate: build
	$(BUILD)/bench/drvsimulate

# make install PREFIX=~/.local (default /usr/local); DESTDIR stages the tree.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, in $(BUILD)/: drvtrainer_<version>_<arch>.deb.
package: DEB_PACKAGES += dpkg-dev
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
