# Shared by the other scripts, which source it. Progress goes to stderr.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkgconf juce-modules-source libxcursor-dev libxcomposite-dev libxrender-dev
    libgtest-dev libbenchmark-dev)

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: configures and builds, showing the log only if there is a warning or a failure.
build() {
    local preset=$1 target=${2:-all} status=0
    local log=$root/build/$preset.log

    mkdir -p "$root/build"
    echo "Building $target in build/$preset (a first build takes some minutes)" >&2
    (
        cd "$root" &&
            cmake --preset "$preset" -DLUMORA_WARNINGS_AS_ERRORS="${LUMORA_WARNINGS_AS_ERRORS:-OFF}" &&
            cmake --build "build/$preset" --target "$target" --parallel "$(nproc)"
    ) >"$log" 2>&1 || status=$?

    if ((status != 0)) || grep -q 'warning:' "$log"; then
        cat "$log" >&2
    fi

    return $status
}
