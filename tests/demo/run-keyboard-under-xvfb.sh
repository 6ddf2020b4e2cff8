#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
# A trader's first minute with the demo on a 1280 by 800 screen, keyboard
# only: the window opens inside the screen, a code typed at once goes into
# the search field, the arrows move to the match, Enter checks it, Esc clears
# the search. The keys come from xdotool through the X server, as a
# keyboard's do. Exit 77 (skipped) where xvfb-run or xdotool is missing.
# Usage: run-keyboard-under-xvfb.sh <tcdemo>
set -euo pipefail
demo=$1
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

# As run-window-under-xvfb.sh: no GL, no session bus, xkbcommon and ASan.
export QT_XCB_GL_INTEGRATION=none
export DBUS_SESSION_BUS_ADDRESS=disabled:
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -u
demo=$1
out=$2
"$demo" --quit-after 6000 >"$out" 2>&1 &
pid=$!
# Keys are typed once the picker is there, which the demo says.
for _ in $(seq 1 600); do
    grep -q "window ready" "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
xdotool type --delay 50 600036
sleep 0.3
# The match is the last of its three rows (market, category, instrument).
xdotool key --delay 100 Down Down Down Return
sleep 0.3
xdotool key Escape
wait "$pid"
EOF

env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/session.sh" "$demo" "$work/out" || true
out=$(cat "$work/out")
echo "$out"

fail() {
    echo "FAIL: $*"
    exit 1
}
ready=$(grep -o "frame .* on screen .*" <<<"$out") || fail "the window never said it was ready"
read -r fx fy fw fh sx sy sw sh < <(sed -E 's/frame (-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+) on screen (-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+)/\1 \2 \3 \4 \5 \6 \7 \8/' <<<"$ready")
if [ "$fx" -lt "$sx" ] || [ "$fy" -lt "$sy" ] || [ $((fx + fw)) -gt $((sx + sw)) ] || [ $((fy + fh)) -gt $((sy + sh)) ]; then
    fail "the window ($ready) does not fit its screen"
fi
grep -q "picked 1: 600036 招商银行$" <<<"$out" || fail "typing 600036, Down and Enter did not pick 600036 招商银行"
grep -q 'search ""$' <<<"$out" || fail "Esc did not clear the search"
grep -q "window closed after [0-9]* ms (platform xcb)" <<<"$out" || fail "the window did not close on its own"
echo "PASS: fits its screen; typed, moved, checked and cleared from the keyboard"
