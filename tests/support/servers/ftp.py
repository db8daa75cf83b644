"""Serves FOLDER/files by FTP, and notes every command in FOLDER/commands."""

import logging
import pathlib
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

import loopback

folder = pathlib.Path(sys.argv[1])
user, password, login_folder, silent_from = sys.argv[2:]


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    silent = False

    def on_login(self, username):
        self.fs.cwd = login_folder

    def pre_process_command(self, line, cmd, arg):
        with open(folder / "commands", "a", encoding="utf-8") as commands:
            print(line, file=commands)
        self.silent = self.silent or cmd == silent_from
        if not self.silent:
            super().pre_process_command(line, cmd, arg)


logging.basicConfig(level=logging.ERROR)
files = folder / "files"
(files / login_folder.lstrip("/")).mkdir(parents=True, exist_ok=True)
Handler.authorizer.add_user(user, password, str(files), perm="elrdw")
server = FTPServer((loopback.HOST, 0), Handler)
loopback.run(server.address[1], server.serve_forever)
