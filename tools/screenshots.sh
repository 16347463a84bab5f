#!/usr/bin/env bash
# Pictures of the main window and the editors in English and Chinese at 100 % and 200 %, and of
# the printed report's first page in both languages, for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for scale in 1 2; do
  QT_SCALE_FACTOR=$scale ORVIK_SCREENSHOT_DIR=$PWD/docs/screenshots \
    build/tests/orvik_qt_tests --gtest_filter='Screenshots.*' >/dev/null
done
# The whole screen on a first start, on virtual X screens of the usual sizes.
first_start() {
  QT_QPA_PLATFORM=xcb ORVIK_FIRST_START_DIR=$PWD/docs/screenshots xvfb-run -a -s "-screen 0 $1x24" \
    build/tests/orvik_qt_tests --gtest_filter='Screenshots.FirstStart' >/dev/null
}
first_start 1366x768
first_start 1920x1080
QT_SCALE_FACTOR=2 first_start 1920x1080
QT_SCALE_FACTOR=2 first_start 3840x2160
# The report of the 16-channel sample, as `orvik-cli print` makes it.
top=$PWD work=$(mktemp -d)
cp tests/data/sixteen_channels.dat "$work/radio.dat"
for lang in en zh; do
  (cd "$work" && "$top/build/bin/orvik-cli" print radio.dat --pdf report.pdf --language $lang)
  pdftoppm -f 1 -l 1 -r 72 -png -singlefile "$work/report.pdf" docs/screenshots/report-$lang-1
done
rm -rf "$work"
ls docs/screenshots
