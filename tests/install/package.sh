#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and computed dependencies.
#   package.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need lintian lintian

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
# Chinese needs a font with its characters; the program ships Latin fonts only.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q 'fonts-wqy-microhei' <<<"$recommends" || fail "no Chinese font recommended: $recommends"
for file in doc/zuvuzizov/copyright doc/zuvuzizov/changelog.gz share/doc-base/zuvuzizov; do
    path=share/${file#share/}
    grep -qx "\./usr/$path" <<<"$contents" || fail "the package lacks /usr/$path"
done

# Debian's own checker: no error and no warning. Informational and pedantic tags fail
# too unless they are allowed here with the reason they stay.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
report=$(lintian --display-info --pedantic "$deb" 2>&1) || [ -n "$report" ] || fail "lintian did not run"
unexpected=$(sed -n 's/^\([EWIPX]\): [^ ]*: \([^ ]*\) *\([^ []*\).*/\1 \2 \3/p' <<<"$report" |
    sort -u | while read -r level tag word; do
        case "$level:$tag" in
        E:* | W:*) echo "$level:$tag" ;;
        # Lintian reads every run of letters in the executable, including those inside
        # the compressed pictures and sounds of the resource tree; a word that stands in
        # no source text is such noise, one that does is a real typo.
        I:spelling-error-in-binary)
            ! grep -rqIw --exclude-dir=build --exclude-dir=.git -- "$word" "$source_dir" ||
                echo "$level:$tag $word" ;;
        # Reported when a program calls no libc function whose buffer size the compiler
        # could check (so nothing to fortify), though it was built with fortification.
        I:hardening-no-fortify-functions)
            grep -qs -- '-D_FORTIFY_SOURCE=2' "$build/app/CMakeFiles/zuvuzizov.dir/flags.make" ||
                echo "$level:$tag" ;;
        *) echo "$level:$tag" ;;
        esac
    done)
[ -z "$unexpected" ] || { echo "$report" >&2; fail "lintian: $(echo $unexpected)"; }
echo "lintian: no error, warning or unexplained informational tag"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
