# Entry points for a fresh Debian 12 machine:
#   make run      install what is missing, build, start the program
#   make test     install what is missing, build, run every test through CTest (headless),
#                 then the unit and offscreen tests again built with AddressSanitizer
#                 and UndefinedBehaviorSanitizer (that part alone: make test-sanitize)
#   make package  install what is missing, build in Release, make the Debian package
#                 build/texwater_<version>_<arch>.deb
#   make web      install what is missing, build the page's WebAssembly module with
#                 emscripten (in build/web-build) into build/web/
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
PACKAGES := $(shell grep -v '^\#' packages.txt)

SANITIZE_DIR ?= build-sanitize
# The package's Release build has its own folder, so that it never switches
# the build type of the RelWithDebInfo build that make run and make test use.
PACKAGE_DIR ?= build-package
# Any report fails the test that shows it, leaks at exit included: the toolkit
# leaves none that would need a suppression.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# CTest runs as many tests at once as there are processors: each test keeps to
# scratch folders and an X server of its own, and the few that share
# something take a lock on it (RESOURCE_LOCK in their CMakeLists.txt).
TEST_JOBS ?= $(shell nproc)
CTEST := ctest --output-on-failure --timeout 900 -j$(TEST_JOBS)

.PHONY: all deps configure build run test test-sanitize package bench web clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get update && apt-get install -y" $$missing; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/app/texwater

# The page's browser tests drive chromium with the npm packages pinned in
# package-lock.json (playwright-core, axe-core), installed into node_modules.
node_modules/.package-lock.json: package-lock.json
	npm ci --no-audit --no-fund

test: build node_modules/.package-lock.json
	cd $(BUILD_DIR) && $(CTEST)
	$(MAKE) test-sanitize

# Left out: tests in a real X server (e2e, x11), under valgrind, of the heap
# held (memory: the sanitizers' allocator leaves mallinfo2() empty), and the
# package, which is never made of a sanitizer build, and the web suite, whose
# subject is the WebAssembly module (a build of its own, which the sanitizers
# do not change). Nothing runs benchmarks there, so none are built.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEXWATER_SANITIZE=ON \
	  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON $(CMAKE_FLAGS)
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) $(CTEST) -LE 'e2e|x11|valgrind|memory|package|web'

# The Debian package (CPack, DEB generator) of a Release build without the
# tests, copied to $(BUILD_DIR)/. It is compiled and linked with the flags of
# Debian's own packages (dpkg-buildflags, every hardening feature on); cpack
# strips the programs and computes Depends with dpkg-shlibdeps.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_DIR)
	cmake --build $(PACKAGE_DIR) --target web
	rm -rf $(PACKAGE_DIR)/deb
	cd $(PACKAGE_DIR) && cpack -G DEB -B deb
	mkdir -p $(BUILD_DIR)
	cp $(PACKAGE_DIR)/deb/*.deb $(BUILD_DIR)/
	@ls $(PACKAGE_DIR)/deb/*.deb | sed 's|.*/|made $(BUILD_DIR)/|'

# The page's WebAssembly module: the native build's target web configures
# and builds an emscripten build of its own in $(BUILD_DIR)/web-build
# (emcmake) and copies the module to $(BUILD_DIR)/web/.
web: configure
	cmake --build $(BUILD_DIR) --target web

# Every benchmark program that was built, then the start-up script (in its own Xvfb),
# then the page's module against the native model and texwater-batch when make web has built it.
bench: build
	@set -e; for b in $(BUILD_DIR)/bench/texwater_*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; \
	done
	bench/startup.sh $(BUILD_DIR)
	@if [ -f $(BUILD_DIR)/web/texwater_web_node.js ]; then node bench/web_bench.mjs $(BUILD_DIR); \
	  node bench/web_table_bench.mjs $(BUILD_DIR); \
	  node bench/web_table_page_bench.mjs $(BUILD_DIR); fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR)
