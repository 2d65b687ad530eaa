# Orvensa: `make run` builds and starts the program, `make test` builds and runs
# every test. Both install whatever Debian package is missing first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVENSA_WERROR=ON

.PHONY: all deps build run test deb bench bench-cpu bench-web web serve-web format clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ui/orvensa

test: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DORVENSA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deb: build
	cd $(BUILD) && cpack

bench: build
	$(BUILD)/benchmarks/orvensa-bench --benchmark_repetitions=5 \
	    --benchmark_report_aggregates_only=true

bench-cpu: build
	benchmarks/cpu.sh $(BUILD)/ui/orvensa $(BUILD)/benchmarks/orvensa-wzorzec-okna

bench-web: build web
	benchmarks/web.sh build-web/site $(BUILD)

# The web edition: static files only, in build-web/site.
web: deps
	web/build.sh build-web/site

serve-web: web
	@echo "Orvensa in the browser: http://127.0.0.1:8080/"
	python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-web
