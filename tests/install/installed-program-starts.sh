#!/usr/bin/env bash
# Installs the build folder given into a fresh folder and starts the phone edition from there, in a home of its
# own, until it has built its main window; then ends it by its process id. Needs the X display of DISPLAY.
set -euo pipefail
build=$1
if [ -z "${DISPLAY:-}" ]; then
    echo "no X display: DISPLAY is not set"
    exit 77
fi
work=$(mktemp -d)
pid=
finish() {
    local status=$?
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit $status
}
trap finish EXIT
fail() {
    echo "$*" >&2
    exit 1
}

folder="$work/installed"
cmake --install "$build" --prefix "$folder" >/dev/null
for file in "KLV Drawing" "KLV CAR" Duru "KLV Drawing Update" LogClient "KLV Renderer"; do
    [ -x "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$folder/deployment.ini.example" ] || fail "not installed: deployment.ini.example"
[ -d "$folder/kolf" ] || fail "not installed: the data folder kolf"

# Every service and the instrument search at a closed port of this machine: nothing leaves loopback.
sed -E -e 's|^;([A-Za-z]+)=https?://.*|\1=https://127.0.0.1:9|' -e 's|^;mdnsAddress=.*|mdnsAddress=127.0.0.1:9|' \
    "$folder/deployment.ini.example" >"$folder/deployment.ini"

home="$work/home"
mkdir -p "$home/.config" "$home/tmp" "$home/.runtime"
chmod 700 "$home/.runtime"
(
    cd "$home"
    unset QT_QPA_PLATFORM
    # Qt WebEngine refuses to start its sandbox as root; only scripts and tests ever run as root.
    [ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/.runtime" TMPDIR="$home/tmp"
    exec "$folder/KLV Drawing"
) >"$work/out" 2>"$work/err" &
pid=$!

# The main window writes its eighth timing line once it is built; then it shows on the display.
deadline=$((SECONDS + 120))
until grep -q '\*\*\*\*\*\*08' "$work/err" && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the installed program ended: $(tail -20 "$work/err")"
    [ $SECONDS -lt $deadline ] || fail "the installed program showed no main window: $(tail -5 "$work/err")"
    sleep 0.2
done
echo "the installed program runs"
