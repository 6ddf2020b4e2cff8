#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need.
# As root it runs apt-get; otherwise it prints the one command to run.
set -euo pipefail

packages=(
    cmake g++ make pkg-config binutils
    qtbase5-dev qtbase5-dev-tools
    libsimpleini-dev libicu-dev
    fonts-wqy-microhei
    xvfb xauth
    python3 unicode-data
    clang libclang-rt-dev
    doxygen gnuplot-nox valgrind
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
