#!/usr/bin/env bash
# Builds Quorvelle (Release, in ./build) and starts it. Installs the Debian packages it needs first,
# when any is missing (the untagged lines of packages.txt).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh app
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF
cmake --build build
exec ./build/app/quorvelle "$@"
