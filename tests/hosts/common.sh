# Gives the script that sources it a temporary home to work in, and ways to check.

set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
cd "$HOME"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# check CONDITION WHAT, with the condition in awk's arithmetic.
check() {
    awk "BEGIN { exit ! ($1) }" || fail "expected $2, but not $1"
    echo "$2: $1"
}

# The highest sample of what sox makes of these arguments.
peak() {
    sox -V1 "$@" stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }'
}
