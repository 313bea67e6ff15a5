#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is in place and
# passes the desktop's own validators.
#   install-tree.sh BUILD_DIR
source "$(dirname "$0")/lib.sh"
build=$1
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need readelf binutils

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in "${installed_files[@]}"; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/zuvuzizov" ] && [ -x "$prefix/bin/zuvuzizov-process" ] ||
    fail "the programs are not executable"
# Installed programs are stripped by default: no symbol table, no debug information.
for program in zuvuzizov zuvuzizov-process; do
    sections=$(readelf -S -W "$prefix/bin/$program")
    ! grep -qE '\.(debug_info|symtab|comment) ' <<<"$sections" ||
        fail "the installed $program keeps symbols or debug information"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not validate"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry names another icon"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metainfo does not validate"

# The scalable icon states its size; the fixed one is 256 by 256 pixels.
svg="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
grep -q '<svg[^>]* width="256" height="256"' "$svg" || fail "the SVG icon has no explicit size"
png="$prefix/share/icons/hicolor/256x256/apps/$app_id.png"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$size" = 256x256 ] || fail "the PNG icon is $size"

[ "$(head -c 5 "$prefix/share/doc/zuvuzizov/Zuvuzizov.pdf")" = "%PDF-" ] || fail "the manual is no PDF"
for page in zuvuzizov zuvuzizov-process; do
    gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^}\|^\.TH ZUVUZIZOV\\\\-PROCESS" ||
        fail "man page $page is not a man page"
done
# The installed program finds its manual in the documentation folder.
"$prefix/bin/zuvuzizov-process" --version >/dev/null || fail "the installed zuvuzizov-process does not run"
echo "installed ${#installed_files[@]} files into a temporary prefix; validators pass"
