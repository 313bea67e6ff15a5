# Shared by the end-to-end and benchmark scripts: starts a private Xvfb display (the
# number it picks itself) and exports DISPLAY once the server answers clients.
#   start_private_xvfb <folder for its files>
# Sets XVFB_PID; returns 1 with the reason on standard error when it did not come up.
start_private_xvfb() {
    local folder=$1 fdfile="$1/display"
    exec 9>"$fdfile"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth /dev/null \
        >"$folder/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 9>&-
    for _ in $(seq 1 200); do
        if [ -s "$fdfile" ]; then break; fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$fdfile" ]; then
        cat "$folder/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(tr -d '\n' <"$fdfile")"
    # Wait until the server answers clients, not only until it has a number.
    for _ in $(seq 1 200); do
        if xdpyinfo >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "Xvfb did not answer on $DISPLAY" >&2
    return 1
}
