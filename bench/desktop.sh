# Sourced by the benchmarks that run the client in a real window. With an X server starting on $DISPLAY: waits
# until it answers, starts openbox on it (its pid in `manager`) and waits until openbox manages the screen.
start_window_manager() {
    for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
}
