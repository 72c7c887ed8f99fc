#!/usr/bin/python3
"""Loopback FTP server for the update tests (active mode only).

Prints "PORT <n>" once it listens. Every command it receives goes to --command-log.
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--throttle", type=int, default=0, help="bytes per second, 0 for no limit")
    p.add_argument("--command-log", default="")
    args = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")

    log_path = args.command_log

    class Handler(FTPHandler):
        # Each command as the client sent it (the password masked).
        def pre_process_command(self, line, cmd, arg):
            if log_path:
                with open(log_path, "a") as f:
                    f.write("%s %s\n" % (cmd, "***" if cmd == "PASS" else (arg or "")))
            return super().pre_process_command(line, cmd, arg)

        # Passive mode is refused so the client has to announce a port of its own.
        def ftp_PASV(self, line):
            self.respond("502 Passive mode not offered here.")

        def ftp_EPSV(self, line):
            self.respond("502 Passive mode not offered here.")

    Handler.authorizer = authorizer
    Handler.banner = "Vexa test server ready."
    if args.throttle > 0:
        class Throttled(ThrottledDTPHandler):
            read_limit = 0
            write_limit = args.throttle
        Handler.dtp_handler = Throttled
    else:
        Handler.dtp_handler = DTPHandler
    # Logged per command above; the library's own logging stays quiet.
    import logging
    logging.basicConfig(level=logging.CRITICAL)

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
