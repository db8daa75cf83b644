"""Lets clients connect, and never says a word."""

import socket

import loopback

listener = socket.create_server((loopback.HOST, 0))
loopback.run(listener.getsockname()[1], lambda: None)
