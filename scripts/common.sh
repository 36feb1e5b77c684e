# What the scripts share. They source it, and it moves them to the top of the project.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() {
    printf '== %s\n' "$*" >&2
}

# need GROUP...: installs what is missing of these groups of scripts/packages.txt.
need() {
    local line package wanted=() missing=() sudo=()
    while read -r -a line; do
        if [[ " $* " == *" ${line[0]:-#} "* ]]; then wanted+=("${line[@]:1}"); fi
    done <scripts/packages.txt

    if ! command -v apt-get >/dev/null; then
        say "This needs your system's equivalents of these Debian packages: ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE_OPTION...]
configure() {
    cmake --preset "$@" --no-warn-unused-cli >/dev/null
}

# build PRESET [CMAKE_OPTION...]: configures and builds, leaving standard output to the caller.
build() {
    say "Building $1"
    configure "$@"
    cmake --build --preset "$1" >&2
}

# build_only "TARGET..." [CMAKE_OPTION...]: builds these targets of the release preset. A new build
# folder gets no tests, and one that has them keeps them.
build_only() {
    local targets
    read -r -a targets <<<"$1"
    say "Building $1"
    [[ -f build/release/build.ninja ]] || configure release -DBUILD_TESTING=OFF
    configure release "${@:2}"
    cmake --build --preset release --target "${targets[@]}" >&2
}

# start_xvfb: points DISPLAY at a private X server, and $scratch at a folder, until the script ends.
start_xvfb() {
    local number
    scratch=$(mktemp -d)
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x1000x24 3>"$scratch/display" &>"$scratch/log" &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" || true; rm -rf "$scratch"' EXIT
    read -r number <"$scratch/display" || { cat "$scratch/log" >&2 && exit 1; }
    export DISPLAY=:$number
}
