# The commands a new user needs; see README.md.
.PHONY: deps configure build demo test asan-test bench clean

JOBS ?= $(shell nproc)
CTEST_JOBS ?= 4
# The virtual X server of the tests and benchmarks. Without -noreset it resets itself whenever
# its last client leaves, and a test program that connects at that moment is turned away.
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24 -noreset"

deps:
	scripts/install-deps

configure: deps
	cmake --preset default $(CMAKE_ARGS)

build: configure
	cmake --build --preset default -j $(JOBS)

# The main job on the demo data: the stand-in host over a freshly laid out demo host folder; with
# a display its window, without one the demo's scripted session with its results printed and
# where its files are.
DEMO_HOST := build/default/demo-run
demo: configure
	cmake --build --preset default -j $(JOBS) --target morvi-host VordLibDriver TALVO25
	scripts/make-demo-folder $(DEMO_HOST)
	rm -rf $(DEMO_HOST)/reports $(DEMO_HOST)/order-list.txt
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		build/default/host/program/morvi-host $(DEMO_HOST); \
	else \
		build/default/host/program/morvi-host --script demo/demo-session.txt $(DEMO_HOST) && \
		echo "Solution with the wardrobe and the analysis: $(abspath $(DEMO_HOST))/solutions/demo.mdb" && \
		echo "Reports as PDF:                            $(abspath $(DEMO_HOST))/reports/" && \
		echo "Order list:                                $(abspath $(DEMO_HOST))/order-list.txt"; \
	fi

test: build
	cd build/default && $(XVFB) ctest --output-on-failure -j $(CTEST_JOBS)

asan-test: deps
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS)
	cd build/asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
		$(XVFB) ctest --output-on-failure -j $(CTEST_JOBS)

bench: build
	@for b in build/default/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && $(XVFB) "$$b"; done; true

clean:
	rm -rf build
