# Orvensa: `make run` builds and starts the program, `make test` builds and runs
# every test. Each target installs the Debian packages it needs first, and only
# those: `make run` needs no test tool, browser or WebAssembly compiler.

BUILD      ?= build
ASAN_BUILD ?= build-asan
RUN_BUILD  ?= build-run
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVENSA_WERROR=ON -DORVENSA_LINIE=ON
# The program's own tree: no tests, so none of their packages.
RUN_CONFIGURE  = cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
# The benchmarks live in the test tree; each bench target builds only its own.
BENCH_CONFIGURE = scripts/install-deps.sh bench && cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

.PHONY: all build run test deb bench bench-cpu bench-web web serve-web format clean

all: build

# The program alone, tests off, in a tree of its own.
run:
	@scripts/install-deps.sh run
	$(RUN_CONFIGURE)
	cmake --build $(RUN_BUILD) -j $(JOBS) --target orvensa
	$(RUN_BUILD)/ui/orvensa

# The whole tree with its tests, as `make test` builds it.
build:
	@scripts/install-deps.sh test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Both trees, the plain one's suite run while the sanitizer tree builds.
test:
	@scripts/install-deps.sh test
	BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" \
	    scripts/test.sh

deb:
	@scripts/install-deps.sh deb
	$(RUN_CONFIGURE)
	cmake --build $(RUN_BUILD) -j $(JOBS)
	cd $(RUN_BUILD) && cpack

bench:
	$(BENCH_CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target orvensa-bench
	$(BUILD)/benchmarks/orvensa-bench --benchmark_repetitions=5 \
	    --benchmark_report_aggregates_only=true

bench-cpu:
	$(BENCH_CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target orvensa orvensa-wzorzec-okna
	benchmarks/cpu.sh $(BUILD)/ui/orvensa $(BUILD)/benchmarks/orvensa-wzorzec-okna

bench-web: web
	$(BENCH_CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target orvensa-rdzen-odcisk orvensa-klatka
	web/pakiety.sh
	benchmarks/web.sh build-web/site $(BUILD) build-web/cmake/orvensa-rdzen-odcisk.js

# The web edition: static files only, in build-web/site, built by CMake with
# emscripten's toolchain from the same core, raster and export targets.
web:
	@scripts/install-deps.sh web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build-web/cmake \
	    -DORVENSA_STRONA=$(CURDIR)/build-web/site -DORVENSA_ODCISK=ON
	NODE_PATH=/usr/share/nodejs cmake --build build-web/cmake -j $(JOBS)
	# The teacher's folder needs the native frame tool: made in the program's tree.
	$(RUN_CONFIGURE)
	cmake --build $(RUN_BUILD) -j $(JOBS) --target dla_nauczyciela
	rm -rf build-web/site/dla-nauczyciela
	cp -r $(RUN_BUILD)/dla-nauczyciela/dla-nauczyciela build-web/site/

serve-web: web
	@echo "Orvensa in the browser: http://127.0.0.1:8080/"
	python3 web/serwer.py build-web/site 8080

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RUN_BUILD) build-web
