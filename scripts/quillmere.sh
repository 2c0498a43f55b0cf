#!/usr/bin/env bash
# One entry point for a fresh Debian machine: installs the missing Debian packages (through sudo
# when not root), builds, then renders the demo flow or runs the whole test suite.
#
#   scripts/quillmere.sh demo    render examples/demo.json into out/
#   scripts/quillmere.sh test    build and run every test suite (then again under ASan+UBSan)
#   scripts/quillmere.sh build   only install and build
#   scripts/quillmere.sh preview FLOW   build, then serve the preview page of FLOW
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# libssl-dev: SHA-256 for render manifests and the preview's token. libcpp-httplib-dev: the
# preview's loopback server. slurmd, slurmctld, slurm-client and munge: the single-node cluster
# of the farm test (their services are not started by the install).
packages=(build-essential cmake ninja-build pkg-config clang clang-format
          libopenimageio-dev libcli11-dev nlohmann-json3-dev libfmt-dev libssl-dev
          libcpp-httplib-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          slurmd slurmctld slurm-client munge)
# Only the test command needs these: the browser test of the preview page (headless Chromium,
# driven from node through tests/browser's pinned playwright-core).
test_packages=(chromium nodejs)

install_missing() {  # install_missing PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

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
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

# node from Debian's nodejs brings no npm; a node installed otherwise may bring its own.
install_browser_test() {
  install_missing "${test_packages[@]}"
  command -v npm >/dev/null || install_missing npm
  (cd tests/browser && npm ci --no-audit --no-fund)
}

cmd="${1:-demo}"
case "$cmd" in
  build)
    install_missing "${packages[@]}"
    build build
    ;;
  preview)
    [ $# -eq 2 ] || { echo "usage: scripts/quillmere.sh preview FLOW" >&2; exit 2; }
    install_missing "${packages[@]}"
    build build
    exec build/bin/quillmere preview "$2"
    ;;
  demo)
    install_missing "${packages[@]}"
    build build
    mkdir -p out
    build/bin/quillmere render examples/demo.json
    echo "Demo frames are in $here/out/"
    ;;
  test)
    install_missing "${packages[@]}"
    install_browser_test
    check_format
    build build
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
