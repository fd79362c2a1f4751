# Each target first installs the Debian packages that it needs and does not find.
BUILD_PACKAGES   := cmake ninja-build
LINUX_PACKAGES   := $(BUILD_PACKAGES) g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2
WINDOWS_PACKAGES := $(BUILD_PACKAGES) g++-mingw-w64-x86-64-win32
DESKTOP_PACKAGES := xvfb openbox libx11-dev libxres-dev libxtst-dev libpng-dev
WINE_PACKAGES    := wine wine64
TEST_PACKAGES    := libgtest-dev libgmock-dev x11-utils fonts-dejavu-core \
                    tesseract-ocr tesseract-ocr-eng tesseract-ocr-rus
LINT_PACKAGES    := clang-format clang-tidy
ARTWORK_PACKAGES := povray python3-pil fonts-liberation2

INSTALL := @tools/install_packages.sh
PYTHON  := /usr/bin/python3

SOURCES         := $(shell find forms quiz_window tests tools -name '*.cpp' -o -name '*.h')
WINDOWS_SOURCES := $(wildcard */win32/*.cpp)
NATIVE_SOURCES  := $(filter-out $(WINDOWS_SOURCES) %.h,$(SOURCES))
TIDY            := xargs -n 1 -P $(shell nproc) clang-tidy --quiet

.PHONY: run linux windows sanitized test lint bench screenshot artwork clean
.DEFAULT_GOAL := linux
# Ninja builds in parallel by itself, and two installations at once would collide.
.NOTPARALLEL:

run: linux
	build/linux/quiz-board

linux:
	$(INSTALL) $(LINUX_PACKAGES)
	cmake --preset linux
	cmake --build build/linux

windows:
	$(INSTALL) $(WINDOWS_PACKAGES)
	cmake --preset windows
	cmake --build build/windows

sanitized:
	$(INSTALL) $(LINUX_PACKAGES) $(DESKTOP_PACKAGES) $(TEST_PACKAGES)
	cmake --preset sanitized
	cmake --build build/sanitized

test: windows linux sanitized
	$(INSTALL) $(WINE_PACKAGES)
	ctest --preset sanitized

lint: windows sanitized
	$(INSTALL) $(LINT_PACKAGES)
	clang-format --dry-run --Werror $(SOURCES)
	echo $(NATIVE_SOURCES) | $(TIDY) -p build/sanitized
	echo $(WINDOWS_SOURCES) | $(TIDY) -p build/windows

bench: windows linux
	$(INSTALL) $(DESKTOP_PACKAGES) $(WINE_PACKAGES)
	cmake --build build/windows --target empty-window count-handles
	cmake --build build/linux --target empty-window bench
	build/linux/tools/bench build

screenshot: linux
	$(INSTALL) $(DESKTOP_PACKAGES)
	cmake --build build/linux --target screenshot
	build/linux/tools/screenshot build/linux/quiz-board docs/screenshot.png

artwork:
	$(INSTALL) $(ARTWORK_PACKAGES)
	mkdir -p build
	povray -D +W1056 +H816 +Iresources/artwork/eternal_flame.pov +Obuild/eternal_flame.png
	$(PYTHON) resources/artwork/photograph.py build/eternal_flame.png resources/photograph.bmp
	$(PYTHON) resources/artwork/band.py resources/band.wmf
	$(PYTHON) resources/artwork/icon.py resources/icon.ico

clean:
	rm -rf build
