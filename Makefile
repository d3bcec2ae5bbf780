# A newcomer's two commands on a fresh Debian machine: `make run` and `make test`.
# Each target installs what it needs (as root), configures and builds first.

BUILD     ?= build
BUILDTYPE ?= RelWithDebInfo
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

# Debian packages the project needs to build, test and run.
DEB_PACKAGES := cmake make g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev \
                fonts-noto-cjk fonts-dejavu-core sqlite3

.PHONY: deps configure build run demobank test test-sanitize screenshot install package clean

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

# The demo bank: makebank's questions and pictures built into a bank by
# drvbank import, checked by drvbank check (tools/demobank.sh).
demobank: build
	@mkdir -p run
	@[ -f run/drv2013.db ] || sh tools/demobank.sh $(BUILD) run/drv2013.db

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# PNGs of every window, drawn offscreen, in $(BUILD)/screenshots/.
screenshot: build demobank
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshot/screenshot $(BUILD)/screenshots run/drv2013.db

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
