# Shared by the scripts in scripts/: the Debian packages the project needs, installed when missing.
# shellcheck shell=bash

AE_PACKAGES=(
    g++ clang libclang-rt-14-dev cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
    clang-format fonts-dejavu-core xvfb xauth
)

# Large, and needed only to check the install tree, make and check the Debian package, and build and run the
# Windows build under Wine: scripts/test and scripts/package install them, scripts/run never does.
AE_CHECK_PACKAGES=(
    dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db bash-completion
    g++-mingw-w64-x86-64-posix wine wine64
)

ae_die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs what is missing of the packages named (AE_PACKAGES when none are), or, when not run as root, prints
# the one line that does.
ae_ensure_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${AE_PACKAGES[@]}")
    command -v dpkg-query >/dev/null 2>&1 || ae_die "this machine has no dpkg; install by hand: ${wanted[*]}"
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "$(basename "$0"): these Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing the missing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
        apt-get update || ae_die "apt-get update failed; cannot fetch: ${missing[*]}"
        apt-get install -y --no-install-recommends "${missing[@]}" ||
            ae_die "could not install: ${missing[*]}"
    fi
}

# Configures and builds one preset of CMakePresets.json: all of it, or only the targets named after it.
ae_build() {
    local preset=$1
    shift
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --preset "$preset" >/dev/null || ae_die "configuring the preset '$preset' failed"
    # Two jobs at most: the machine is shared.
    cmake --build --preset "$preset" -j2 "${targets[@]}" || ae_die "building the preset '$preset' failed"
}

# Makes the Debian package of a configured and built preset with CPack and prints the package's path.
ae_package() {
    local preset=$1
    local folder="build/$preset/package"
    rm -f "$folder"/*.deb
    (cd "build/$preset" && cpack -G DEB >/dev/null) || ae_die "cpack failed for the preset '$preset'"
    local made=("$folder"/*.deb)
    [ -f "${made[0]}" ] || ae_die "cpack made no package in $folder"
    echo "${made[0]}"
}
