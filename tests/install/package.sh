#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and computed dependencies.
#   package.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package was made"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "${installed_files[@]}"; do
    grep -qx "\./usr/$file" <<<"$contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
# Computed from the programs' libraries, plus the QML modules named by hand.
grep -q 'libqt5core5a' <<<"$depends" || fail "no computed Qt dependency: $depends"
grep -q 'libc6' <<<"$depends" || fail "no computed C library dependency: $depends"
grep -q 'qml-module-qtquick-controls' <<<"$depends" || fail "no QML module dependency: $depends"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
