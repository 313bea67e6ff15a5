# Shared by the install checks: failing with a message, and the files an installation holds
# (relative to its prefix).
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; scripts/setup installs it)"
}

app_id=org.vuzizudiv.zuvuzizov
installed_files=(
    bin/zuvuzizov
    bin/zuvuzizov-process
    share/doc/zuvuzizov/Zuvuzizov.pdf
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/icons/hicolor/256x256/apps/$app_id.png
    share/man/man1/zuvuzizov.1.gz
    share/man/man1/zuvuzizov-process.1.gz
)
