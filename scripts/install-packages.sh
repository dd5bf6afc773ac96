#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. "app" takes the untagged lines (what
# building and running the app needs); "all" takes every line (the tests too).
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
missing=()
while read -r name tag; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    [[ "$which" == app && -n "$tag" ]] && continue
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed" || missing+=("$name")
done < packages.txt
((${#missing[@]} == 0)) && exit 0
sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
