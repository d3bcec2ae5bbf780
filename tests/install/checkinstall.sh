#!/usr/bin/env bash
# Installs the project as `make install` and a package build do, and checks
# that every file lands in its place, and nothing else is installed.
# Usage: checkinstall.sh BUILD_DIR SOURCE_DIR WORK_DIR TOOL...
set -uo pipefail

build=$1 source=$2 work=$3
cmake=${CMAKE_COMMAND:-cmake}
shift 3
tools=("$@")
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files below a prefix, one relative path a line, sorted.
expected_files() {
    {
        echo bin/drvtrainer
        for tool in "${tools[@]}"; do echo "bin/$tool"; done
        echo share/man/man1/drvtrainer.1.gz
        for tool in "${tools[@]}"; do echo "share/man/man1/$tool.1.gz"; done
        if [[ " ${tools[*]} " == *" drvbank "* ]]; then
            echo share/doc/drvtrainer/bank-format.md
            echo share/doc/drvtrainer/template/questions.csv
            echo share/doc/drvtrainer/template/rules.csv
            echo share/doc/drvtrainer/template/pictures/P0001.jpg
        fi
        echo share/applications/drvtrainer.desktop
        echo share/metainfo/com.vestrel.drvtrainer.metainfo.xml
        for size in 16 24 32 48 64 128 256; do
            echo "share/icons/hicolor/${size}x${size}/apps/drvtrainer.png"
        done
        if [ -f "$source/assets/appicon.svg" ]; then
            echo share/icons/hicolor/scalable/apps/drvtrainer.svg
        fi
    } | sort
}

# Width and height of a PNG, from its header.
png_size() {
    local magic
    magic=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$magic" = 89504e470d0a1a0a ] || { echo "not-a-png"; return; }
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# check_tree ROOT PREFIX: the tree installed under ROOT for the prefix PREFIX.
check_tree() {
    local root=$1 prefix=$2
    local dir=$root$prefix
    local actual
    actual=$(cd "$dir" 2>/dev/null && find . -type f -o -type l | sed 's|^\./||' | sort)
    if [ "$actual" != "$(expected_files)" ]; then
        fail "installed files under $prefix differ from the expected ones:"
        diff <(expected_files) <(echo "$actual") | sed 's/^/    /'
    fi
    for program in drvtrainer "${tools[@]}"; do
        [ -x "$dir/bin/$program" ] || fail "$prefix/bin/$program is not executable"
    done
    for size in 16 24 32 48 64 128 256; do
        local icon=$dir/share/icons/hicolor/${size}x${size}/apps/drvtrainer.png
        [ -f "$icon" ] || continue
        local got
        got=$(png_size "$icon")
        [ "$got" = "${size}x${size}" ] || fail "$icon is $got, not ${size}x${size}"
    done
    # Each manual page renders without a warning and names its program.
    if command -v man >/dev/null; then
        for program in drvtrainer "${tools[@]}"; do
            local page=$dir/share/man/man1/$program.1.gz
            [ -f "$page" ] || continue
            local out warnings
            warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
            [ -z "$warnings" ] || fail "$page: $warnings"
            out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
            # A here-string, not a pipe: grep -q stops reading at its first
            # match, and pipefail would count the writer's broken pipe.
            grep -q "^NAME" <<<"$out" || fail "$page has no NAME section"
            grep -q "$program" <<<"$out" || fail "$page does not name $program"
        done
    else
        echo "skipped: man is not installed"
    fi
    # drvbank's help names the installed description of the format and the
    # template, which imports into a sound bank as it is.
    if [ -x "$dir/bin/drvbank" ]; then
        local docs=$dir/share/doc/drvtrainer help
        help=$(LANGUAGE= LC_ALL=C LANG=C "$dir/bin/drvbank" --help 2>&1)
        grep -qF "The text format: $docs/bank-format.md" <<<"$help" \
            || fail "drvbank --help does not name $docs/bank-format.md: $help"
        grep -qF "or the files in $docs/template/" <<<"$help" \
            || fail "drvbank --help does not name $docs/template/: $help"
        "$dir/bin/drvbank" import "$docs/template/questions.csv" --pictures \
            "$docs/template/pictures" --info "$docs/template/rules.csv" -o "$work/template.db" \
            >/dev/null && "$dir/bin/drvbank" check "$work/template.db" >/dev/null \
            || fail "the installed template does not import into a sound bank"
        rm -f "$work/template.db"
    fi
    local desktop=$dir/share/applications/drvtrainer.desktop
    local exec_line="Exec=env DRVTRAINER_LAUNCH=desktop $prefix/bin/drvtrainer"
    grep -qxF "$exec_line" "$desktop" 2>/dev/null \
        || fail "$desktop has no line '$exec_line'"
    grep -qxF "Icon=drvtrainer" "$desktop" 2>/dev/null || fail "$desktop has no Icon=drvtrainer"

    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    else
        echo "skipped: desktop-file-validate is not installed"
    fi
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net --pedantic \
            "$dir/share/metainfo/com.vestrel.drvtrainer.metainfo.xml" \
            || fail "appstreamcli rejects the metainfo file"
        # The whole tree: the metainfo's launchable must find the desktop
        # entry, and the entry its icon.
        appstreamcli validate-tree --no-net "$dir" || fail "appstreamcli rejects the tree $dir"
    else
        echo "skipped: appstreamcli is not installed"
    fi
}

rm -rf "$work"
mkdir -p "$work"

# A package build: prefix /usr, staged under DESTDIR.
if DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/stage.log" 2>&1; then
    check_tree "$work/stage" /usr
else
    fail "cmake --install with DESTDIR failed:"; sed 's/^/    /' "$work/stage.log"
fi

# make install PREFIX=...: a prefix of the user's own.
if "$cmake" --install "$build" --prefix "$work/home/.local" >"$work/home.log" 2>&1; then
    check_tree "" "$work/home/.local"
else
    fail "cmake --install --prefix failed:"; sed 's/^/    /' "$work/home.log"
fi

[ "$failures" -eq 0 ] && echo "installed trees are complete" || exit 1
