#!/usr/bin/env bash
# One entry point for a fresh Debian machine: installs the missing Debian packages (through sudo
# when not root), builds, then renders the demo flow or runs the whole test suite.
#
#   scripts/quillmere.sh demo    render examples/demo.json into out/ (builds without tests)
#   scripts/quillmere.sh test    build and run every test suite (then again under ASan+UBSan)
#   scripts/quillmere.sh build   only install and build, as the demo does
#   scripts/quillmere.sh preview FLOW   build, then serve the preview page of FLOW
#
# apt-get, dpkg and the build are quiet: their output goes to a log that is shown when they fail.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# What the program and the tools need to build and run the demo, one package a line.
# libssl-dev: SHA-256 for render manifests and the preview's token; libcpp-httplib-dev: the
# preview's loopback server; fonts-dejavu-core: the Text node's font; libpng-dev, libtiff-dev and
# libopenexr-dev: the codec module's own libraries.
demo_packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libopenimageio-dev
  libpng-dev
  libtiff-dev
  libopenexr-dev
  libcli11-dev
  nlohmann-json3-dev
  libfmt-dev
  libssl-dev
  libcpp-httplib-dev
  libfreetype-dev
  libfontconfig-dev
  fonts-dejavu-core
)
# What the test command needs besides: the layout check, the test and benchmark libraries, and
# the single-node cluster of the farm test (slurmd, slurmctld, slurm-client and munge; their
# services are not started by the install).
test_packages=(
  clang
  clang-format
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  slurmd
  slurmctld
  slurm-client
  munge
)

# Runs a command with its output in a log; shows the log and ends the script when it fails.
quietly() {  # quietly WHAT COMMAND...
  local what="$1"; shift
  local log
  log="$(mktemp)"
  if ! "$@" > "$log" 2>&1; then
    echo "$what failed:" >&2
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
}

# Only the test command needs these too: the browser test of the preview page (headless
# Chromium, driven from node through tests/browser's pinned playwright-core).
browser_packages=(
  chromium
  nodejs
)

install_missing() {  # install_missing PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null || ! sudo -v 2> /dev/null; then
      echo "Missing Debian packages; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  quietly "apt-get update" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  quietly "apt-get install" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# QUILLMERE_JOBS caps the build's jobs on a shared machine.
jobs() { echo "${QUILLMERE_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# Every C++ file the repository holds is laid out as .clang-format says; a difference fails the
# test command before anything is built.
check_format() {
  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Not a git checkout: the layout check is skipped"
    return 0
  fi
  local files=()
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
  clang-format --dry-run --Werror "${files[@]}"
}

build() {  # build DIR [cmake options...]
  local dir="$1"; shift
  echo "Building in $dir/"
  quietly "Configuring $dir" cmake -S . -B "$dir" -G Ninja "$@"
  quietly "Building $dir" cmake --build "$dir" -j "$(jobs)"
}

# node from Debian's nodejs brings no npm; a node installed otherwise may bring its own.
install_browser_test() {
  install_missing "${browser_packages[@]}"
  command -v npm >/dev/null || install_missing npm
  quietly "npm ci in tests/browser" bash -c 'cd tests/browser && npm ci --no-audit --no-fund'
}

cmd="${1:-demo}"
case "$cmd" in
  build)
    install_missing "${demo_packages[@]}"
    build build -DQUILLMERE_TESTS=OFF -DQUILLMERE_BENCH=OFF
    ;;
  preview)
    [ $# -eq 2 ] || { echo "usage: scripts/quillmere.sh preview FLOW" >&2; exit 2; }
    install_missing "${demo_packages[@]}"
    build build -DQUILLMERE_TESTS=OFF -DQUILLMERE_BENCH=OFF
    exec build/bin/quillmere preview "$2"
    ;;
  demo)
    install_missing "${demo_packages[@]}"
    build build -DQUILLMERE_TESTS=OFF -DQUILLMERE_BENCH=OFF
    mkdir -p out
    build/bin/quillmere render examples/demo.json
    echo "Demo frames are in $here/out/"
    ;;
  test)
    install_missing "${demo_packages[@]}" "${test_packages[@]}"
    install_browser_test
    check_format
    build build -DQUILLMERE_TESTS=ON -DQUILLMERE_BENCH=ON
    (cd build && ctest --output-on-failure -j "$(jobs)")
    if [ "${QUILLMERE_SKIP_SANITIZERS:-0}" != "1" ]; then
      echo "Running the suite again under AddressSanitizer and UndefinedBehaviorSanitizer"
      build build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_ASAN=ON -DQUILLMERE_BENCH=OFF \
            -DCMAKE_CXX_FLAGS=-O1
      (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(jobs)")
    fi
    ;;
  *)
    echo "usage: scripts/quillmere.sh demo|test|build|preview FLOW" >&2
    exit 2
    ;;
esac
