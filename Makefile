# The commands a new user needs; see README.md.
.PHONY: deps configure build test asan-test bench clean

JOBS ?= $(shell nproc)
CTEST_JOBS ?= 4

deps:
	scripts/install-deps

configure: deps
	cmake --preset default $(CMAKE_ARGS)

build: configure
	cmake --build --preset default -j $(JOBS)

test: build
	cd build/default && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(CTEST_JOBS)

asan-test: deps
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS)
	cd build/asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
		xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(CTEST_JOBS)

bench: build
	@for b in build/default/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && xvfb-run -a -s "-screen 0 1280x1024x24" "$$b"; done; true

clean:
	rm -rf build
