#!/usr/bin/python3
"""Loopback FTP server for the update tests.

Plain FTP allows active mode only (the client has to announce a port of its own); with --tls
CERT KEY the server requires explicit TLS (AUTH TLS) on the control and data connections and
offers passive mode as well. One thread per connection, so that a session never waits for
another one.

Prints "PORT <n>" once it listens. Every command it receives goes to --command-log.
"""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, DTPHandler
from pyftpdlib.servers import ThreadedFTPServer


class Endless:
    """A file that never ends: the server keeps sending."""

    def __init__(self):
        self.closed = False
        self.name = "endless"

    def read(self, size=65536):
        return b"\x5a" * size

    def close(self):
        self.closed = True


def make_fs(endless_names):
    class ThreadSafeFS(AbstractedFS):
        # The library's chdir changes the process's working directory, which every other
        # session's thread shares; only the session's own idea of its directory changes here.
        def chdir(self, path):
            if not os.path.isdir(path):
                raise OSError(2, "No such directory")
            if not os.access(path, os.X_OK):
                raise OSError(13, "Permission denied")
            self.cwd = self.fs2ftp(path)

        def open(self, filename, mode):
            if os.path.basename(filename) in endless_names and "r" in mode:
                return Endless()
            return super().open(filename, mode)

    return ThreadSafeFS


class Server(ThreadedFTPServer):
    # The library's stop flag is shared by every server of the process; each has its own here.
    def __init__(self, *args, **kwargs):
        self._exit = threading.Event()
        self._lock = threading.Lock()
        super().__init__(*args, **kwargs)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--throttle", type=int, default=0, help="bytes per second, 0 for no limit")
    p.add_argument("--command-log", default="")
    p.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"), help="require explicit TLS")
    p.add_argument("--endless", action="append", default=[], help="a file name that never ends")
    args = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")

    log_path = args.command_log
    log_lock = threading.Lock()
    endless = set(args.endless)

    if args.tls:
        from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
        base_handler, base_dtp = TLS_FTPHandler, TLS_DTPHandler
    else:
        base_handler, base_dtp = FTPHandler, DTPHandler

    class Handler(base_handler):
        # Each command as the client sent it (the password masked).
        def pre_process_command(self, line, cmd, arg):
            if log_path:
                with log_lock, open(log_path, "a") as f:
                    f.write("%s %s\n" % (cmd, "***" if cmd == "PASS" else (arg or "")))
            return super().pre_process_command(line, cmd, arg)

        # An endless file has no size to tell.
        def ftp_SIZE(self, path):
            if os.path.basename(path) in endless:
                self.respond("504 Size not known for this file.")
                return
            return super().ftp_SIZE(path)

        if not args.tls:
            # Plain FTP refuses passive mode so the client has to announce a port of its own.
            def ftp_PASV(self, line):
                self.respond("502 Passive mode not offered here.")

            def ftp_EPSV(self, line):
                self.respond("502 Passive mode not offered here.")

    if args.tls:
        class EarlyTLS_DTPHandler(base_dtp):
            # libcurl starts TLS on a passive data connection before it sends the transfer
            # command; the library's handler would close such a connection as one that
            # talks out of turn. The handshake is let through.
            def readable(self):
                if self._ssl_accepting:
                    return True
                return super().readable()

        dtp = EarlyTLS_DTPHandler
        Handler.certfile = args.tls[0]
        Handler.keyfile = args.tls[1]
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    else:
        dtp = DTPHandler
    if args.throttle > 0:
        class Throttled(ThrottledDTPHandler, dtp):
            read_limit = 0
            write_limit = args.throttle
        dtp = Throttled
    Handler.dtp_handler = dtp
    Handler.authorizer = authorizer
    Handler.abstracted_fs = make_fs(endless)
    Handler.use_sendfile = False
    Handler.banner = "Vexa test server ready."
    # Logged per command above; the library's own logging stays quiet.
    logging.basicConfig(level=logging.CRITICAL)

    server = Server(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
