#!/usr/bin/env python3
"""Local servers for the HTTP client's tests, on 127.0.0.1 only.

The server binds a free port, prints it on the first line of its standard
output and serves. Every server ends by itself: after the connections it was
asked for, or at the latest after --lifetime seconds.

  files DIR [--requests N]
      Python's own HTTP server, serving the files of DIR for N requests.
  reply FILE [--record PATH] [--no-read] [--wait SECONDS] [--pad BYTES]
             [--then close|hold|reset|silent|trickle] [--hold SECONDS]
             [--every SECONDS]
      One connection answered with the bytes of FILE as they stand, and
      --pad seeded bytes after them. Unless
      --no-read, the request is read first (up to the client's close of its
      sending side) and written to PATH; then the server waits --wait
      seconds. Afterwards the connection is closed
      (close), kept open for --hold seconds (hold), reset (reset); with
      silent nothing is sent and the connection is kept open; with trickle
      one more byte is sent every --every seconds for --hold seconds.
  stream BYTES [--connections N]
      Answers each of N connections with BYTES seeded bytes at once, no
      header, then closes: the reference reader's counterpart.
"""
import argparse
import functools
import http.server
import os
import signal
import socket
import struct
import sys
import time


def announce(port):
    sys.stdout.write("%d\n" % port)
    sys.stdout.flush()


def serve_files(args):
    handler = functools.partial(Quiet, directory=args.dir)
    with http.server.HTTPServer(("127.0.0.1", 0), handler) as server:
        server.timeout = 0.5
        announce(server.server_address[1])
        server.served = 0
        while server.served < args.requests:
            server.handle_request()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a):
        pass

    def handle(self):
        super().handle()
        self.server.served += 1



def listener():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    s.listen(4)
    return s


def read_request(conn, limit=1 << 20):
    """The request, read until the client closes its sending side."""
    conn.settimeout(5.0)
    got = b""
    try:
        while len(got) < limit:
            part = conn.recv(65536)
            if not part:
                break
            got += part
    except (socket.timeout, ConnectionError):
        pass
    return got


def serve_reply(args):
    with open(args.file, "rb") as f:
        answer = f.read()
    s = listener()
    announce(s.getsockname()[1])
    conn, _ = s.accept()
    if not args.no_read:
        request = read_request(conn)
        if args.record:
            with open(args.record, "wb") as f:
                f.write(request)
    time.sleep(args.wait)
    if args.then != "silent":
        try:
            conn.sendall(answer)
            left = args.pad
            piece = seeded_bytes(min(left, 1 << 16))
            while left > 0:
                conn.sendall(piece[:left])
                left -= len(piece)
        except ConnectionError:
            pass  # the client gave up first
    if args.then in ("hold", "silent"):
        time.sleep(args.hold)
    elif args.then == "trickle":
        end = time.time() + args.hold
        try:
            while time.time() < end:
                time.sleep(args.every)
                conn.sendall(b"M")
        except ConnectionError:
            pass
    elif args.then == "reset":
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    conn.close()
    s.close()


def seeded_bytes(n, seed=1):
    out = bytearray(n)
    x = seed
    for i in range(n):
        x = (x * 1103515245 + 12345) & 0xFFFFFFFF
        out[i] = (x >> 16) & 0xFF
    return bytes(out)


def serve_stream(args):
    data = seeded_bytes(args.bytes)
    s = listener()
    announce(s.getsockname()[1])
    for _ in range(args.connections):
        conn, _ = s.accept()
        conn.sendall(data)
        conn.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--lifetime", type=float, default=30.0)
    sub = p.add_subparsers(dest="mode", required=True)
    f = sub.add_parser("files")
    f.add_argument("dir")
    f.add_argument("--requests", type=int, default=1)
    r = sub.add_parser("reply")
    r.add_argument("file")
    r.add_argument("--record")
    r.add_argument("--no-read", action="store_true")
    r.add_argument("--wait", type=float, default=0.0)
    r.add_argument("--then", choices=["close", "hold", "reset", "silent", "trickle"], default="close")
    r.add_argument("--hold", type=float, default=10.0)
    r.add_argument("--pad", type=int, default=0)
    r.add_argument("--every", type=float, default=1.0)
    st = sub.add_parser("stream")
    st.add_argument("bytes", type=int)
    st.add_argument("--connections", type=int, default=1)
    args = p.parse_args()
    # The default action of the alarm ends the process: no server outlives its lifetime.
    signal.setitimer(signal.ITIMER_REAL, args.lifetime)
    {"files": serve_files, "reply": serve_reply, "stream": serve_stream}[args.mode](args)


if __name__ == "__main__":
    main()
