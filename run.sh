#!/usr/bin/env bash
# Builds Quorvelle (Release, in ./build) and starts it. Installs the Debian packages it needs first,
# when any is missing (the untagged lines of packages.txt).
set -euo pipefail
cd "$(dirname "$0")"

install_missing() {  # $1: "app" for the untagged lines, "all" for every line
    local missing=()
    while read -r name tag; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        [[ "$1" == app && -n "$tag" ]] && continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed" || missing+=("$name")
    done < packages.txt
    ((${#missing[@]} == 0)) && return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_missing app
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF
cmake --build build
exec ./build/app/quorvelle "$@"
