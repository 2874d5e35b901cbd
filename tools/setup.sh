# Shared by ./run and ./test, which source it from the project's root.

install_missing_packages() {
    local missing=() package sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}

# build_quietly PRESET [TARGET...]: as build, but what the build says is shown only when it fails, so that
# the game's own output comes first.
build_quietly() {
    local output
    [[ -f build/$1/build.ninja ]] || echo "Building the game; the first build takes several minutes" >&2
    output=$(build "$@" 2>&1) || {
        printf '%s\n' "$output" >&2
        return 1
    }
}
