# Shared by ./play and ./test, which source it from the project's root. With nothing missing it needs no network.

# Says how to install the missing packages as root, and why that is left to the user, then ends.
as_root() {
    echo "Installing them takes root, and $1. Run this as root, then $0 again:" >&2
    echo "    apt-get install ${*:2}" >&2
    exit 1
}

# Installs those of the named Debian packages that are not there yet.
install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the likes of: $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing what is missing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || as_root "there is no sudo here" "${missing[@]}"
        if ! sudo --non-interactive --validate 2>/dev/null; then
            # sudo reads the password from the terminal that this was started in, which a start from an editor has not.
            { : </dev/tty; } 2>/dev/null ||
                as_root "sudo needs a terminal to ask for $(id -un)'s password, and there is none here" "${missing[@]}"
            sudo --validate || as_root "sudo would not let $(id -un) do it" "${missing[@]}"
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Installs the packages in the given lists.
set_up() {
    local packages
    mapfile -t packages < <(grep --no-filename --invert-match '^#' "$@")
    install_packages "${packages[@]}"
}

build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" "${@:2}"
}
