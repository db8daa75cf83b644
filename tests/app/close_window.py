"""Asks the one window on the given X display to close."""
import sys
import time

from Xlib import X, display, protocol

server = display.Display(sys.argv[1])
for _ in range(3000):
    for window in server.screen().root.query_tree().children:
        if window.get_attributes().map_state == X.IsViewable:
            request = [server.intern_atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]
            window.send_event(protocol.event.ClientMessage(
                window=window, client_type=server.intern_atom('WM_PROTOCOLS'), data=(32, request)))
            server.sync()
            sys.exit()
    time.sleep(0.01)
sys.exit('no window opened')
