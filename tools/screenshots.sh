#!/usr/bin/env bash
# Pictures of the main window and the editors in English and Chinese at 100 % and 200 % for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for scale in 1 2; do
  QT_SCALE_FACTOR=$scale ORVIK_SCREENSHOT_DIR=$PWD/docs/screenshots \
    build/tests/orvik_qt_tests --gtest_filter='Screenshots.*' >/dev/null
done
ls docs/screenshots
