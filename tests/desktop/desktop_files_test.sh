#!/usr/bin/env bash
# The generated desktop entry, MIME package, thumbnailer entry and metainfo pass the
# desktop's own validators.
# Usage: desktop_files_test.sh BUILD_DATA_DIR
set -uo pipefail
source "$(dirname "$0")/common.sh"
data=$1

desktop-file-validate "$data/kadris.desktop" || fail "desktop-file-validate"
xmllint --noout "$data/kadris.xml" || fail "xmllint on the MIME package"
appstreamcli validate --no-net "$data"/*.metainfo.xml || fail "appstreamcli validate"

# The thumbnailer entry is a key file too: one group, the keys GNOME reads.
grep -qx '\[Thumbnailer Entry\]' "$data/kadris.thumbnailer" || fail "thumbnailer group"
grep -qx 'Exec=kadris-thumbnailer -s %s %i %o' "$data/kadris.thumbnailer" || fail "thumbnailer Exec"

# The entries and the metainfo list the same file types, and each is a type of the MIME
# package.
desktop_types=$(sed -n 's/^MimeType=//p' "$data/kadris.desktop")
thumbnail_types=$(sed -n 's/^MimeType=//p' "$data/kadris.thumbnailer")
[[ -n $desktop_types && $desktop_types == "$thumbnail_types" ]] || fail "MimeType lists differ"
package_types=$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$data/kadris.xml" |
  sed 's/ *type="\([^"]*\)"/\1;/g' | tr -d '\n')
[[ $desktop_types == "$package_types" ]] || fail "entry lists '$desktop_types', package has '$package_types'"
media_types=$(sed -n 's|^ *<mediatype>\(.*\)</mediatype>$|\1;|p' "$data"/*.metainfo.xml | tr -d '\n')
[[ $media_types == "$package_types" ]] || fail "metainfo lists '$media_types', package has '$package_types'"
echo "desktop files: all checks passed"
