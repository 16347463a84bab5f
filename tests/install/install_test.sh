#!/bin/bash
# Installs the build into a temporary prefix and uses it as a user would: the installed
# programs find their program folder, the desktop files validate, and the .deb holds it all.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

# The programs run from the prefix and find the program folder beside themselves.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvik" --version)
[[ $version == "orvik "* ]] || fail "orvik --version said: $version"
shown=$("$prefix/bin/orvik-cli" show "$prefix/lib/orvik/bin/Init/RM40A_0.dat")
grep -q "136 - 174 MHz" <<< "$shown" || fail "orvik-cli show on a template said: $shown"
stock=$("$prefix/bin/orvik-cli" stock)
grep -q "^PMR446: 16 channels" <<< "$stock" || fail "orvik-cli stock said: $stock"
# print is handed to the print program beside orvik-cli, found through the link in bin/.
"$prefix/bin/orvik-cli" print "$prefix/lib/orvik/bin/Init/RM40A_0.dat" --pdf "$work/report.pdf" \
  > "$work/print.log" 2>&1 || { cat "$work/print.log"; fail "orvik-cli print from the prefix"; }
[[ -s $work/report.pdf ]] || fail "orvik-cli print wrote no report"

desktop-file-validate "$prefix/share/applications/org.orvik.Orvik.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.orvik.Orvik.metainfo.xml" \
  > "$work/appstream.log" || { cat "$work/appstream.log"; fail "appstream metainfo"; }

expected=(
  usr/bin/orvik usr/bin/orvik-cli usr/bin/orvik-radiosim
  usr/lib/orvik/bin/orvik usr/lib/orvik/bin/orvik-cli usr/lib/orvik/bin/orvik-radiosim
  usr/lib/orvik/bin/orvik-cli-print
  usr/lib/orvik/bin/language/english.ini usr/lib/orvik/bin/language/chinese.ini
  usr/lib/orvik/bin/language/mysetup.ini usr/lib/orvik/bin/dec.tbl
  usr/lib/orvik/bin/Init/RM40A_0.dat usr/lib/orvik/bin/Init/RM40A_1.dat
  usr/lib/orvik/bin/Init/RM40A_2.dat usr/lib/orvik/Version.ini
  usr/lib/orvik/bin/Stock/PMR446.csv usr/lib/orvik/bin/Stock/UHF-CB-Australia.csv
  usr/share/applications/org.orvik.Orvik.desktop usr/share/metainfo/org.orvik.Orvik.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/org.orvik.Orvik.svg
  usr/share/icons/hicolor/48x48/apps/org.orvik.Orvik.png
  usr/share/icons/hicolor/256x256/apps/org.orvik.Orvik.png
  usr/share/man/man1/orvik.1 usr/share/man/man1/orvik-cli.1 usr/share/man/man1/orvik-radiosim.1
  usr/lib/udev/rules.d/60-orvik.rules
  usr/lib/orvik/bin/guide/en/index.html usr/lib/orvik/bin/guide/zh/index.html
  usr/lib/orvik/bin/guide/guide.css usr/lib/orvik/bin/guide/images/grid-en-100.png
  usr/share/mime/packages/org.orvik.Orvik.xml
)
for f in "${expected[@]}"; do
  [[ -e "$prefix/${f#usr/}" ]] || fail "not installed: ${f#usr/}"
done

# The package, built from the same install rules into a folder of its own.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" > cpack.log) ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/orvik_*.deb)
listing=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
  grep -q " \./$f\( \|$\)" <<< "$listing" || fail "not in the package: $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6printsupport6 qt6-qpa-plugins; do
  grep -q "$p" <<< "$depends" || fail "the package does not depend on $p"
done
echo "installed, validated and packaged: $(basename "$deb")"
