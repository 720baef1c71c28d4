#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 for the updater tests.

usage: http_server.py <root> <port-file> <request-log> <seconds>

The port goes to <port-file> once the server listens; every request's file
name goes to <request-log>. The server ends by itself after <seconds> or
after a bounded number of requests. <root>/_faults holds lines
"<name> <mode>": 404 or 500 (that status), cut (half the body, then the
connection is closed), stall (half the body, then nothing more).
"""
import http.server
import os
import sys
import threading
import time

MAX_REQUESTS = 2000

root, port_file, log_file, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
lock = threading.Lock()
served = 0


def faults():
    try:
        with open(os.path.join(root, "_faults")) as f:
            return dict(line.split(None, 1) for line in f.read().split("\n") if line.strip())
    except OSError:
        return {}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        global served
        name = self.path.lstrip("/")
        with lock:
            served += 1
            if served > MAX_REQUESTS:
                os._exit(1)
            with open(log_file, "a") as log:
                log.write("%s %s\n" % (name, self.headers.get("Cache-Control", "-")))
        mode = faults().get(name, "").strip()
        if mode in ("404", "500"):
            self.send_error(int(mode))
            return
        path = os.path.join(root, name)
        if "/" in name or name.startswith("_") or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if mode in ("cut", "stall"):
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            if mode == "stall":
                time.sleep(seconds)
            self.close_connection = True
            return
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
threading.Timer(seconds, lambda: os._exit(0)).start()
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
