"""Serves FOLDER/files by HTTP. The manner is "plain", "slow" or "self-signed"."""

import functools
import http.server
import pathlib
import ssl
import subprocess
import sys
import time

import loopback

folder = pathlib.Path(sys.argv[1])
manner = sys.argv[2]


class Handler(http.server.SimpleHTTPRequestHandler):
    def copyfile(self, source, outputfile):
        if manner != "slow":
            return super().copyfile(source, outputfile)
        while byte := source.read(1):
            time.sleep(0.1)
            outputfile.write(byte)

    def log_message(self, *args):
        pass


def self_signed(listener):
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
         "-subj", f"/CN={loopback.HOST}", "-addext", f"subjectAltName=IP:{loopback.HOST}",
         "-keyout", key, "-out", certificate],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context.wrap_socket(listener, server_side=True)


(folder / "files").mkdir()
server = loopback.WebServer(functools.partial(Handler, directory=folder / "files"))
if manner == "self-signed":
    server.socket = self_signed(server.socket)
server.run()
