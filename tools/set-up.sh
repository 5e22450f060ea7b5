# Shared by ./run and ./test: installs the packages that are missing, and builds.

install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(sed 's/#.*//' packages.txt | xargs)
    if ! command -v apt-get >/dev/null; then
        command -v clang++-19 >/dev/null && return
        echo "There is no apt here. Please install your system's equivalents of these Debian packages:" >&2
        cat packages.txt >&2
        exit 1
    fi

    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
