"""Stands in for Twitter, with one user. Keeps tweet number N as FOLDER/N.txt and FOLDER/N.png."""

import email
import html
import http.server
import json
import pathlib
import secrets
import struct
import sys
import time
import urllib.parse
import zlib

from oauthlib import oauth1

import loopback

folder = pathlib.Path(sys.argv[1])
consumer_key, consumer_secret, access_token, access_secret, screen_name = sys.argv[2:]

token_secrets = {None: "", access_token: access_secret}
callbacks = {}  # by request token
verifiers = {}  # by request token
nonces = set()
pictures = []
texts = []


class Refusal(Exception):
    """Its arguments are the status and the reason."""


def require(condition, status, reason):
    if not condition:
        raise Refusal(status, reason)


class Validator(oauth1.RequestValidator):
    enforce_ssl = False
    client_key_length = (1, 64)
    nonce_length = (8, 64)
    dummy_client = "nobody"

    def validate_client_key(self, client_key, request):
        return client_key == consumer_key

    def validate_timestamp_and_nonce(self, client_key, timestamp, nonce, request, **tokens):
        is_new = nonce not in nonces
        nonces.add(nonce)
        return is_new

    def get_client_secret(self, client_key, request):
        return consumer_secret

    def get_access_token_secret(self, client_key, token, request):
        return token_secrets.get(token, secrets.token_hex())


def green_square(side):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = (b"\0" + b"\x2e\x7d\x32" * side) * side
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">2I5B", side, side, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def form(**fields):
    return "application/x-www-form-urlencoded", urllib.parse.urlencode(fields).encode()


def record(**fields):
    return "application/json", json.dumps({"data": fields}).encode()


class Handler(http.server.BaseHTTPRequestHandler):
    def signed(self):
        """The OAuth parameters of a request whose signature is right."""
        valid, request = oauth1.SignatureOnlyEndpoint(Validator()).validate_request(
            self.origin + self.path, self.command, headers={"Authorization": self.headers["Authorization"] or ""})
        require(valid, 401, "Unauthorized")
        return request.oauth_params

    def require_user(self):
        require(self.signed().get("oauth_token") == access_token, 401, "Unauthorized")

    def request_token(self):
        callback = self.signed()["oauth_callback"]
        token = secrets.token_hex()
        callbacks[token] = callback
        verifiers[token] = secrets.token_hex()
        token_secrets[token] = secrets.token_hex() + "+/&="
        return form(oauth_token=token, oauth_token_secret=token_secrets[token], oauth_callback_confirmed="true")

    def authorize(self):
        """The user consents at once."""
        token = self.query["oauth_token"]
        target = html.escape(f"{callbacks[token]}?oauth_token={token}&oauth_verifier={verifiers[token]}")
        return "text/html", f'<meta http-equiv="refresh" content="0;url={target}"><h1>Authorized</h1>'.encode()

    def access_token(self):
        parameters = self.signed()
        require(verifiers.pop(parameters["oauth_token"]) == parameters["oauth_verifier"], 401, "Unauthorized")
        return form(oauth_token=access_token, oauth_token_secret=access_secret, screen_name=screen_name)

    def me(self):
        self.require_user()
        asked = self.query.get("user.fields") == "profile_image_url"
        picture = {"profile_image_url": self.origin + "/profile.png"} if asked else {}
        return record(id="7", username=screen_name, **picture)

    def profile_picture(self):
        require("Authorization" not in self.headers, 400, "The token does not belong here")
        return "image/png", green_square(200)

    def upload(self):
        self.require_user()
        message = email.message_from_bytes(f"Content-Type: {self.headers['Content-Type']}\n\n".encode() + self.body)
        fields = {part.get_param("name", header="Content-Disposition"): part.get_payload(decode=True)
                  for part in message.get_payload()}
        require(fields["media_category"] == b"tweet_image" and fields["media"].startswith(b"\x89PNG"), 400, "No PNG")
        pictures.append(fields["media"])
        number = len(pictures) - 1
        if number == 0:
            time.sleep(0.2)  # gives a later tweet its chance to overtake
        return record(id=str(number))

    def tweet(self):
        self.require_user()
        require(self.headers["Content-Type"] == "application/json", 400, "No JSON")
        tweet = json.loads(self.body)
        require(tweet["text"] not in texts, 403, "You have said that before")
        texts.append(tweet["text"])
        (folder / f"{len(texts)}.png").write_bytes(pictures[int(tweet["media"]["media_ids"][0])])
        (folder / "text").write_text(tweet["text"], encoding="utf-8")
        (folder / "text").rename(folder / f"{len(texts)}.txt")  # the test never sees half a tweet
        return record(id=str(len(texts)))

    routes = {
        "POST /oauth/request_token": request_token,
        "GET /oauth/authorize": authorize,
        "GET /callback": lambda self: ("text/html", b"<h1>Back to the app</h1>"),
        "POST /oauth/access_token": access_token,
        "GET /2/users/me": me,
        "GET /profile.png": profile_picture,
        "POST /2/media/upload": upload,
        "POST /2/tweets": tweet,
    }

    def answer(self):
        url = urllib.parse.urlsplit(self.path)
        self.origin = "http://" + self.headers["Host"]
        self.query = dict(urllib.parse.parse_qsl(url.query))
        self.body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        try:
            route = self.routes.get(f"{self.command} {url.path}")
            require(route, 404, "Not Found")
            status, (kind, body) = 200, route(self)
        except Refusal as refusal:
            status, reason = refusal.args
            kind, body = "application/json", json.dumps({"detail": reason}).encode()
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = do_POST = answer

    def log_message(self, *args):
        pass


loopback.WebServer(Handler).run()
