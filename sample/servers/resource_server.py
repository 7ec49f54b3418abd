#!/usr/bin/env python3
"""Serves the "server" folder that zorva-pack writes, on loopback. Its first line of output is its base address."""
import argparse
import contextlib
import functools
import http.server
from pathlib import Path


class ResourceHandler(http.server.SimpleHTTPRequestHandler):
    """Gives files by their path, whatever the query, and nothing else."""

    def log_request(self, *_):
        """Only failures are logged."""

    def list_directory(self, path):
        self.send_error(http.HTTPStatus.NOT_FOUND)

    def copyfile(self, source, outputfile):
        with contextlib.suppress(ConnectionError):  # A client that restarts drops its transfer.
            super().copyfile(source, outputfile)


def make_server(folder, port=0):
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(ResourceHandler, directory=folder))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, required=True, metavar="DIR", help="the folder to serve")
    parser.add_argument("--port", type=int, default=0, help="by default a free one")
    options = parser.parse_args()
    if not options.root.is_dir():
        parser.error(f"there is no folder {options.root}")

    with make_server(options.root, options.port) as server, contextlib.suppress(KeyboardInterrupt):
        print(f"http://127.0.0.1:{server.server_port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
