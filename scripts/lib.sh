# Shared by the scripts: package installation, build and the virtual display.
# shellcheck shell=bash

KLV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR="$KLV_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# Qt WebEngine refuses to start its sandbox as root; only the scripts and tests ever run as root.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

klv_sudo() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

klv_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$KLV_ROOT/scripts/debian-packages" | grep -v '^\s*$')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    klv_sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive klv_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# klv_build PRESET [targets...]
klv_build() {
    local preset=$1
    shift
    local dir="$KLV_ROOT/build"
    [ "$preset" = sanitize ] && dir="$KLV_ROOT/build-sanitize"
    [ "$preset" = fuzz ] && dir="$KLV_ROOT/build-fuzz"
    # Configured every time: folders appear as they are written, and an unchanged tree configures in a second.
    cmake --preset "$preset" -S "$KLV_ROOT" >/dev/null
    local jobs=${KLV_JOBS:-$(nproc)}
    # The picture renderer runs during the build; under the sanitizers its leaks at exit are not the build's.
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} cmake --build "$dir" -j "$jobs" ${1:+--target "$@"}
}

# Starts Xvfb with openbox on a free display number and exports DISPLAY; both stop when the script exits.
klv_start_display() {
    local n=$((90 + RANDOM % 400))
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    KLV_XVFB_PID=$!
    local tries=0
    while ! xdpyinfo -display ":$n" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$KLV_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$n"
    openbox --sm-disable >/dev/null 2>&1 &
    KLV_OPENBOX_PID=$!
    # Windows shown before the window manager manages the screen may never be exposed.
    tries=0
    while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$KLV_OPENBOX_PID" 2>/dev/null; then
            echo "openbox did not start" >&2
            return 1
        fi
        sleep 0.05
    done
    trap klv_stop_display EXIT
}

klv_stop_display() {
    [ -n "${KLV_OPENBOX_PID:-}" ] && kill "$KLV_OPENBOX_PID" 2>/dev/null
    [ -n "${KLV_XVFB_PID:-}" ] && kill "$KLV_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    return 0
}

klv_check_format() {
    local files
    files=$(cd "$KLV_ROOT" && git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
    [ -z "$files" ] && return 0
    (cd "$KLV_ROOT" && echo "$files" | xargs clang-format --dry-run --Werror)
}
