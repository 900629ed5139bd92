# The checks of scripts/test beyond the test programs: the install tree, the Debian package, the Windows build.
# shellcheck shell=bash

AE_APP_ID=org.artifact_editor.ArtifactEditor

# The checks' temporary folder, removed when the script that sources this ends.
AE_CHECK_TMP=$(mktemp -d)
trap 'rm -rf "$AE_CHECK_TMP"' EXIT

# A new, empty folder of that name in it.
ae_check_folder() {
    local folder="$AE_CHECK_TMP/$1"
    rm -rf "$folder"
    mkdir -p "$folder"
    echo "$folder"
}

# Runs a command as one stage of the run and says how long it took.
ae_stage() {
    local name=$1
    shift
    local started=$SECONDS
    echo "=== $name"
    "$@"
    echo "=== $name: passed in $((SECONDS - started)) s"
}

# The working tree as `git status` shows it, each untracked file on a line of its own (ignored files, such as
# those under build/, are left out). Outside a git checkout (a source archive) there is nothing to show.
ae_tree_status() {
    [ -e .git ] || return 0
    git status --porcelain --untracked-files=all || ae_die "git status failed in $PWD"
}

# The run left the working tree as it found it. `before` is ae_tree_status at the start: when that was empty,
# the tree must be as clean now; otherwise only the entries that were not there at the start count.
ae_check_tree_unchanged() {
    local before=$1
    if [ ! -e .git ]; then
        echo "Not a git checkout: no working tree to compare."
        return 0
    fi
    local after
    after=$(ae_tree_status)
    if [ -z "$before" ]; then
        [ -z "$after" ] || ae_die "the working tree was clean at the start of the run and is not now:
$after"
        return 0
    fi
    echo "The working tree was not clean at the start; checking only what the run added to it."
    local added
    added=$(grep -vxF -f <(printf '%s\n' "$before") <<<"$after" || true)
    [ -z "$added" ] || ae_die "the run changed the working tree:
$added"
}

ae_expect_file() {
    [ -s "$1" ] || ae_die "the install tree lacks $1"
}

# `cmake --install` of the default build into a temporary folder: every file in its place, and the desktop
# entry, the AppStream metadata, the manual pages and the bash completion each pass their check.
ae_check_install_tree() {
    local root
    root=$(ae_check_folder install-tree)
    cmake --install build/default --prefix "$root/usr" >/dev/null || ae_die "cmake --install failed"
    local share=$root/usr/share
    local file size
    for file in bin/artifact-editor bin/artifact-tool; do
        [ -x "$root/usr/$file" ] || ae_die "the install tree lacks the program $file"
    done
    for size in 16 22 24 32 48 64 128 256 512; do
        file=$share/icons/hicolor/${size}x${size}/apps/$AE_APP_ID.png
        ae_expect_file "$file"
        file -b "$file" | grep -q "PNG image data, $size x $size" || ae_die "$file is not a $size x $size PNG"
    done
    for file in applications/$AE_APP_ID.desktop icons/hicolor/scalable/apps/$AE_APP_ID.svg \
        metainfo/$AE_APP_ID.metainfo.xml man/man1/artifact-editor.1.gz man/man1/artifact-tool.1.gz \
        bash-completion/completions/artifact-tool doc/artifact-editor/copyright doc/artifact-editor/changelog.gz; do
        ae_expect_file "$share/$file"
    done
    desktop-file-validate "$share/applications/$AE_APP_ID.desktop" || ae_die "desktop-file-validate failed"
    appstreamcli validate --no-net "$share/metainfo/$AE_APP_ID.metainfo.xml" ||
        ae_die "appstreamcli validate failed"
    local page warnings
    for page in artifact-editor artifact-tool; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || ae_die "the manual page $page.1 renders with warnings: $warnings"
    done
    ae_check_manual_commands "$root/usr/bin/artifact-tool" "$share/man/man1/artifact-tool.1.gz"
    ae_check_completion "$share/bash-completion/completions/artifact-tool"
}

# What the rendered page of artifact-tool gives to copy works as copied: each FIELD=VALUE that it gives for
# `set` (a quoted value with its quotes, as a shell takes it), and each command of its EXAMPLES, the demo
# install in a folder of the check's own in place of ~/demo.
ae_check_manual_commands() {
    local tool=$1 page=$2
    local rendered folder
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null) || ae_die "man cannot render $page"
    folder=$(ae_check_folder manual-commands)
    "$tool" make-demo "$folder/values" >/dev/null || ae_die "artifact-tool make-demo failed"
    local values value output count=0
    values=$(sed -n '/^ *set ARTIFACT/,/not editable/p' <<<"$rendered" | sed 1d |
        grep -oE '[A-Za-z_.]+=("[^"]*"|[^ ,;)"]+)') || true
    while read -r value; do
        [ -n "$value" ] || continue
        count=$((count + 1))
        output=$(eval "\"\$tool\" --root \"\$folder/values\" set '#3' $value" 2>&1) ||
            ae_die "the value $value that the manual page of artifact-tool gives for set is refused: $output"
    done <<<"$values"
    [ "$count" -ge 6 ] || ae_die "the manual page of artifact-tool shows $count values for set, not 6:
$values"
    local command
    count=0
    while read -r command; do
        [ -n "$command" ] || continue
        count=$((count + 1))
        command=${command//\~\/demo/\"\$folder/demo\"}
        output=$(cd "$folder" && eval "\"\$tool\"${command#artifact-tool}" 2>&1) ||
            ae_die "the example of the manual page of artifact-tool fails: $command: $output"
    done < <(sed -n '/^EXAMPLES/,/^SEE ALSO/p' <<<"$rendered" | sed -n 's/^ *\(artifact-tool .*\)$/\1/p')
    [ "$count" -ge 6 ] || ae_die "the manual page of artifact-tool shows $count examples, not 6"
}

# The completion offers the commands, a command's options, field names after `set ARTIFACT`, and the next field
# of a list after `list --columns`.
ae_check_completion() {
    local completion=$1
    local offered
    offered=$(bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        complete_line() { COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE="$*"
            COMP_POINT=${#COMP_LINE}; COMPREPLY=(); _artifact_tool; echo "${COMPREPLY[*]}"; }
        complete_line artifact-tool ma
        complete_line artifact-tool --root /tmp li
        complete_line artifact-tool --ver
        complete_line artifact-tool --verbose li
        complete_line artifact-tool list --
        complete_line artifact-tool set "#0" cannotBe
        complete_line artifact-tool set "#0" flags.cannotBeH
        complete_line artifact-tool list --columns stone,in
    ' bash "$completion")
    local expected
    expected=$'make-demo\nlist\n--verbose --version\nlist\n--kind --where --columns --json --help\ncannotBeHolstered= cannotBeDiscarded=\nflags.cannotBeHolstered=\nstone,initialCharges stone,initialCharges_To stone,inventory'
    [ "$offered" = "$expected" ] || ae_die "the bash completion offered:
$offered
instead of:
$expected"
}

# The package of the default build: lintian finds no error, and both programs run from the unpacked tree.
ae_check_package() {
    local package
    package=$(ae_package default) || exit 1
    echo "Made $package"
    local lintian_out
    lintian_out=$(lintian --fail-on error --tag-display-limit 0 "$package" 2>&1) ||
        ae_die "lintian found errors in $package:
$lintian_out"
    lintian_out=$(grep -v 'root privileges' <<<"$lintian_out" || true)
    [ -z "$lintian_out" ] || echo "$lintian_out"
    # The package carries no override that would hide a finding.
    if dpkg-deb -c "$package" | grep -q lintian/overrides; then
        ae_die "$package carries lintian overrides"
    fi

    local root
    root=$(ae_check_folder package)
    dpkg-deb -x "$package" "$root" || ae_die "cannot unpack $package"
    local tool=$root/usr/bin/artifact-tool editor=$root/usr/bin/artifact-editor
    "$tool" --version | grep -qx "artifact-tool [0-9.]*" || ae_die "artifact-tool --version from the package failed"
    "$tool" --help | grep -q make-demo || ae_die "artifact-tool --help from the package failed"
    "$tool" make-demo "$root/demo" >/dev/null || ae_die "artifact-tool make-demo from the package failed"
    "$tool" --root "$root/demo" list | grep -q . || ae_die "artifact-tool list from the package listed nothing"
    # Without --root the install is the parent of the program's folder: the unpacked /usr is none.
    local status=0
    "$tool" list >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ] || ae_die "artifact-tool list without an install ended with $status, not 1"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" --version | grep -qx "artifact-editor [0-9.]*" ||
        ae_die "artifact-editor --version from the package failed without a display"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" --help | grep -q -- --demo ||
        ae_die "artifact-editor --help from the package failed without a display"
    QT_QPA_PLATFORM=offscreen timeout 60 "$editor" --quit-when-shown "$root/demo" ||
        ae_die "artifact-editor from the package did not show the demo install"
}

# The Windows build: the core and tool tests, run under Wine in a prefix of their own inside the build folder.
ae_check_windows() {
    ae_build windows
    export WINEPREFIX="$PWD/build/windows/wine-prefix" WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        env -u DISPLAY wineboot --init >/dev/null 2>&1 || ae_die "wineboot could not make the prefix $WINEPREFIX"
        wineserver --wait
    fi
    ctest --preset windows
    wineserver --kill || true
}
