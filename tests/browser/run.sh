#!/usr/bin/env bash
# Runs the preview's browser test: run.sh QUILLMERE_PROGRAM OUT_FOLDER. Skips (77) only where
# node or chromium is not installed; playwright-core comes from package-lock.json (npm ci).
set -euo pipefail
program="$1"
out="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

browser="${CHROMIUM:-$(command -v chromium || true)}"
if ! command -v node >/dev/null || [ -z "$browser" ] || [ ! -x "$browser" ]; then
  echo "skipped: the browser test needs node and chromium (scripts/quillmere.sh test installs them)"
  exit 77
fi
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund)
fi

mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Chromium writes its profile and crash folders under HOME.
export HOME="$scratch" CHROMIUM="$browser" QUILLMERE_PROGRAM="$program" FORCE_COLOR=0
export PREVIEW_SCREENSHOT="$out/preview.png"
# --test-force-exit (Node 20.10 and later) ends the runner even if a handle stays open; the
# outer timeout bounds it where the option is not known.
force=()
node --help | grep -q -- --test-force-exit && force=(--test-force-exit)
timeout -k 10 240 node --test "${force[@]}" "$here"/*.test.js
