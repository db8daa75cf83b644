"""What the test servers share. tests/support/loopback_server.h is the other end."""

import http.server
import os
import sys
import threading

HOST = "127.0.0.1"


def run(port, serve):
    """Announces the port, and serves until the test closes our input, as it does even by crashing."""
    threading.Thread(target=serve, daemon=True).start()
    print(port, flush=True)
    sys.stdin.read()
    os._exit(0)


class WebServer(http.server.ThreadingHTTPServer):
    def __init__(self, handler):
        super().__init__((HOST, 0), handler)

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], OSError):  # clients hang up on purpose
            super().handle_error(request, client_address)

    def run(self):
        run(self.server_port, self.serve_forever)
