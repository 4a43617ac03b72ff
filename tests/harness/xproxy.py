# SPDX-License-Identifier: MIT
"""Stand-ins for an X display that misbehaves, each on a display number of
its own (a lock file and a socket in /tmp, as an X server takes them):

Wedged     accepts connections and never answers them, as a wedged server
           or a stale forwarding socket does;
CutProxy   passes one client's connection on to a real display and closes
           it after the server's k-th message (the set-up reply counts as
           the first), or when told to: the server going away at a chosen
           moment. Descriptors passed along a connection (MIT-SHM's) are not
           passed on: clients of it are to do without (QT_XCB_NO_MITSHM=1
           for Qt).
"""
import os
import socket
import struct
import threading

from harness.display import LOCK, SOCKET, claim_socket


class _Display:
    def __init__(self):
        self.number, self.listener, self.claim = claim_socket()
        self.name = f":{self.number}"
        self.closed = False

    def __enter__(self):
        threading.Thread(target=self._serve, daemon=True).start()
        return self

    def __exit__(self, *exc):
        self.closed = True
        self.listener.close()
        self.claim.close()
        for path in (SOCKET.format(self.number), LOCK.format(self.number)):
            try:
                os.unlink(path)
            except FileNotFoundError:
                pass
        return False

    def _serve(self):
        while not self.closed:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.accepted(client)


class Wedged(_Display):
    """A display whose connections are accepted and never answered."""

    def __init__(self):
        super().__init__()
        self.held = []

    def accepted(self, client):
        self.held.append(client)


def _message_length(header, first):
    """The length of the server's message that starts with header (8 bytes
    for the set-up reply, else 32), in little-endian byte order."""
    if first:
        return 8 + 4 * struct.unpack_from("<H", header, 6)[0]
    kind = header[0] & 0x7F
    if kind == 1 or kind == 35:  # a reply, a generic event: more data follows
        return 32 + 4 * struct.unpack_from("<I", header, 4)[0]
    return 32


class _Link:
    """One client's connection passed on to the server, cut after the
    server's cut_after-th message or when told to."""

    def __init__(self, client, upstream, cut_after):
        self.client = client
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.connect(upstream)
        self.cut_after = cut_after
        self.passed = 0  # server messages passed on
        self.done = threading.Event()
        self._lock = threading.Lock()
        if cut_after == 0:
            self.cut()
            return
        threading.Thread(target=self._to_server, daemon=True).start()
        threading.Thread(target=self._to_client, daemon=True).start()

    def cut(self):
        with self._lock:
            if self.done.is_set():
                return
            self.done.set()
            for end in (self.client, self.server):
                try:
                    end.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                end.close()

    def _to_server(self):
        try:
            while True:
                data = self.client.recv(65536)
                if not data:
                    break
                self.server.sendall(data)
        except OSError:
            pass
        self.cut()

    def _to_client(self):
        pending = b""
        try:
            while True:
                data = self.server.recv(65536)
                if not data:
                    break
                pending += data
                while len(pending) >= (8 if self.passed == 0 else 32):
                    size = _message_length(pending, self.passed == 0)
                    if len(pending) < size:
                        break
                    with self._lock:
                        if self.done.is_set():
                            return
                        self.client.sendall(pending[:size])
                        self.passed += 1
                    pending = pending[size:]
                    if self.cut_after is not None and self.passed >= self.cut_after:
                        self.cut()
                        return
        except OSError:
            pass
        self.cut()


class CutProxy(_Display):
    """Passes every connection on to the display upstream (":N") and cuts
    each after the server's cut_after-th message on it, or all at cut()."""

    def __init__(self, upstream, cut_after=None):
        super().__init__()
        self.upstream = SOCKET.format(upstream.lstrip(":"))
        self.cut_after = cut_after
        self.links = []

    def accepted(self, client):
        self.links.append(_Link(client, self.upstream, self.cut_after))

    def passed(self):
        """The messages passed on, connection by connection."""
        return [link.passed for link in self.links]

    def cut(self):
        for link in self.links:
            link.cut()
