# Quillmere: the two commands a fresh machine needs are `make play` and `make test`.
# `make play` installs and builds only what the window needs; the test and check tools come
# with `make test` and `make check`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all bootstrap configure build play headless test check bench artgen art contact-sheet format format-check clean

all: build

bootstrap:
	@scripts/bootstrap --test

configure: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play:
	@scripts/bootstrap
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere
	@scripts/play $(BUILD) $(PLAY_ARGS)

# The headless driver alone (scripts, screenshots).
headless:
	@scripts/bootstrap
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target quillmere-headless

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check:
	@scripts/bootstrap --check
	@scripts/check

bench:
	@scripts/bootstrap --check
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@scripts/bench $(BUILD)

# The art tool (tools/artgen) needs the content-builder packages (Cairo).
ARTGEN = $(BUILD)/tools/artgen/artgen
artgen:
	@scripts/bootstrap --tools
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) --target artgen

# Redraws every image of assets/images (and its MANIFEST.txt) from the manifest.
art: artgen
	@$(ARTGEN) --images assets/images

# One PNG with every image and its name: build/contact-sheet.png.
contact-sheet: artgen
	@$(ARTGEN) --contact-sheet $(BUILD)/contact-sheet.png

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when clang-format would change any C++ file of the tree.
format-check:
	@scripts/bootstrap --check
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
