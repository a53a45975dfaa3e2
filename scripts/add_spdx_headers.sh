#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the copyright and licence header into every file of the tree that has none, in the
# comment style of its kind, then checks the whole tree with reuse lint. The metadata file is
# CC0-1.0, as AppStream asks of metadata; everything else that carries a header is
# GPL-3.0-or-later. Files that cannot carry one (pictures, sounds, fonts, data without comments)
# are covered by .reuse/dep5 and left alone, and so are the licence texts in LICENSES/. Safe to
# run again: a file that has its header already is not touched.
# Usage: scripts/add_spdx_headers.sh   (reuse, Debian package reuse)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v reuse >/dev/null || { echo "add_spdx_headers.sh needs reuse (Debian package reuse)" >&2; exit 1; }

readonly Holder="The Tavrix team <tavrix@example.org>" Year=2026
# Spelt in two pieces, so that reuse does not read this script's own lines as licence tags.
readonly LicenceTag="SPDX-License""-Identifier:" CopyrightTag="SPDX-FileCopyright""Text:"

mapfile -t covered < <(awk '/^Files:/ { inside = 1; sub(/^Files:/, ""); print; next }
                             /^[^ \t]/ { inside = 0 }
                             inside { print }' .reuse/dep5 | tr -s ' \t' '\n' | sed '/^$/d')

# True when .reuse/dep5 says the file's licence; its globs' * matches / too, as [[ == ]] does.
in_dep5() {
    local glob
    for glob in "${covered[@]}"; do
        # shellcheck disable=SC2053
        [[ $1 == $glob ]] && return 0
    done
    return 1
}

has_header() {
    head -n 30 "$1" | grep -qF "$LicenceTag"
}

# The groups of files that reuse annotate is given at once: "<licence> <style>", style "auto"
# where reuse knows the file's kind by its name.
declare -A groups=()
add() {
    groups["$1 $2"]+="$3"$'\n'
}

# roff, which reuse 1.1 cannot write: the manual page's comment lines.
roff_files=()

while IFS= read -r file; do
    case $file in
        LICENSES/* | .reuse/* | LICENSE* | */LICENSE* | COPYING* | */COPYING*) continue ;;
    esac
    [ -f "$file" ] && ! [ -L "$file" ] || continue
    in_dep5 "$file" && continue
    has_header "$file" && continue
    case $file in
        dist/*.metainfo.xml.in) add CC0-1.0 html "$file" ;;
        *.6.in) roff_files+=("$file") ;;
        *.desktop.in | *.supp | .ci/* | .clang-format | .clang-tidy | */packages/*.txt) add GPL-3.0-or-later python "$file" ;;
        *) add GPL-3.0-or-later auto "$file" ;;
    esac
done < <(git ls-files)

for group in "${!groups[@]}"; do
    read -r licence style <<<"$group"
    mapfile -t files < <(printf '%s' "${groups[$group]}")
    options=(--copyright="$Holder" --year="$Year" --license="$licence" --copyright-style=spdx)
    [ "$style" = auto ] || options+=(--style="$style")
    reuse annotate "${options[@]}" "${files[@]}" >/dev/null
    echo "headers: $licence written into ${#files[@]} files"
done

for file in "${roff_files[@]}"; do
    {
        printf '.\\" %s %s %s\n' "$CopyrightTag" "$Year" "$Holder"
        printf '.\\" %s GPL-3.0-or-later\n' "$LicenceTag"
        cat "$file"
    } >"$file.new"
    cat "$file.new" >"$file"
    rm "$file.new"
    echo "headers: GPL-3.0-or-later written into $file"
done

reuse lint
