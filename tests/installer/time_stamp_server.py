#!/usr/bin/env python3
"""An RFC 3161 time-stamp server on the loopback interface alone, for the signing test: each
request is answered by `openssl ts -reply` with the configuration CONFIG (its signer's
certificate and key). It prints the port it took, then serves until it is ended.

    time_stamp_server.py CONFIG
"""
import http.server
import subprocess
import sys


class TimeStamps(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        reply = subprocess.run(
            ["openssl", "ts", "-reply", "-config", sys.argv[1], "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
            input=query,
            capture_output=True,
        )
        self.send_response(200 if reply.returncode == 0 else 500)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply.stdout)))
        self.end_headers()
        self.wfile.write(reply.stdout)
        sys.stderr.write(reply.stderr.decode(errors="replace"))


server = http.server.HTTPServer(("127.0.0.1", 0), TimeStamps)
print(server.server_port, flush=True)
server.serve_forever()
