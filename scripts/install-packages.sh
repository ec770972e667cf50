#!/bin/sh
# Installs whatever of packages.txt is missing: what playing needs and, given "test" or "fuzz", what is marked so.
set -eu
cd "$(dirname "$0")/.."

needed=$(awk -v use="${1:-play}" '/^[a-z]/ && (NF == 1 || $2 == use) { printf "%s ", $1 }' packages.txt)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Packages cannot be installed for you on this system. The build needs its equivalents of these:" >&2
    echo "  $needed" >&2
    exit 0
fi

set --
for package in $needed; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        set -- "$@" "$package"
done
[ $# -gt 0 ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
    elevate=
elif command -v sudo >/dev/null; then
    elevate=sudo
else
    echo "Packages are missing and there is no sudo. As root, run: apt-get update && apt-get install $*" >&2
    exit 1
fi

echo "Installing $*" >&2
# The lists are absent on a fresh machine and stale on an old one. One broken source need not stop the install.
$elevate apt-get update || true
$elevate env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
