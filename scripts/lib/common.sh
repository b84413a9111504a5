# Shared by the scripts: the project's folders, progress messages and Debian packages.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export QUADRELL_CACHE=${QUADRELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quadrell}
cache=$QUADRELL_CACHE

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command and shows what it printed only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) && return
    printf '%s\n' "$output" >&2
    fail "$1 failed"
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# A broken third-party source must not stop us; a missing package is reported when it is installed.
update_package_lists() { as_root apt-get -qq update || true; }

install_packages() {
    local package missing=()
    for package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    update_package_lists
    quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends "${missing[@]}"
}

# The machine's Debian mirror, in whichever form its sources are written.
debian_mirror() {
    # shellcheck disable=SC2016
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sed -n 1p
}

# private_apt NAME TYPE ARCHITECTURE SUITE ARGUMENT...
# Runs apt-get in $cache/apt/NAME with package lists of its own, leaving the machine's alone.
private_apt() {
    local dir=$cache/apt/$1 type=$2 architecture=$3 suite=$4 mirror
    shift 4
    [ -n "$(debian_mirror)" ] || update_package_lists
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || fail "apt knows no Debian 12 mirror"

    rm -rf "$dir"
    mkdir -p "$dir"/{parts,lists/partial,cache/archives/partial}
    : >"$dir/status"
    echo "$type [arch=$architecture signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
        >"$dir/sources.list"
    local options=(-qq -o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/parts"
        -o "Dir::State::Lists=$dir/lists" -o "Dir::State::status=$dir/status" -o "Dir::Cache=$dir/cache"
        -o "APT::Architecture=$architecture" -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3)
    (cd "$dir" && quietly apt-get "${options[@]}" update && quietly apt-get "${options[@]}" "$@")
}
