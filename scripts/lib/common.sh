# Shared by the scripts in scripts/: the Debian packages the project needs, installed when missing.
# shellcheck shell=bash

AE_PACKAGES=(
    g++ clang libclang-rt-14-dev cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
    clang-format fonts-dejavu-core xvfb xauth
)

ae_die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs what is missing of AE_PACKAGES, or, when not run as root, prints the one line that does.
ae_ensure_packages() {
    command -v dpkg-query >/dev/null 2>&1 || ae_die "this machine has no dpkg; install by hand: ${AE_PACKAGES[*]}"
    local missing=()
    local package
    for package in "${AE_PACKAGES[@]}"; do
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

# Configures and builds one preset of CMakePresets.json.
ae_build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null || ae_die "configuring the preset '$preset' failed"
    # Two jobs at most: the machine is shared.
    cmake --build --preset "$preset" -j2 || ae_die "building the preset '$preset' failed"
}
