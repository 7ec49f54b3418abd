"""Two verification servers behind nginx, as docs/verifier.md sets them up, each run from a copy of the laid-out folder."""
import http.client
import json
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from test_verifier import LAID_OUT, LEVELS, PATIENCE, altered_cases, ext, report

CONFIGURATION = """
worker_processes 1;
pid {folder}/nginx.pid;
error_log {folder}/error.log;
events {{ worker_connections 256; }}
http {{
    access_log off;
    client_body_temp_path {folder}/body;
    proxy_temp_path {folder}/proxy;
    fastcgi_temp_path {folder}/fastcgi;
    uwsgi_temp_path {folder}/uwsgi;
    scgi_temp_path {folder}/scgi;
    upstream verifiers {{
        server 127.0.0.1:{first};
        server 127.0.0.1:{second};
    }}
    server {{
        listen 127.0.0.1:{port};
        client_max_body_size 16m;
        client_body_buffer_size 1m;
        large_client_header_buffers 4 64k;
        client_header_timeout 10s;
        client_body_timeout 10s;
        location / {{
            proxy_pass http://verifiers;
            proxy_request_buffering on;
            proxy_read_timeout 120s;
        }}
    }}
}}
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class ProxiedVerifierTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.servers = [self.start_verifier(self.root / name) for name in ("first", "second")]
        self.port = free_port()
        (self.root / "nginx.conf").write_text(CONFIGURATION.format(
            folder=self.root, first=self.servers[0][1], second=self.servers[1][1], port=self.port))
        self.nginx = subprocess.Popen(["nginx", "-p", str(self.root), "-e", str(self.root / "error.log"), "-c",
                                       str(self.root / "nginx.conf"), "-g", "daemon off;"],
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.nginx.wait)
        self.addCleanup(self.nginx.terminate)
        self.wait_for(lambda: self.accepts(self.port), "nginx")

    def start_verifier(self, folder):
        shutil.copytree(LAID_OUT, folder, ignore=shutil.ignore_patterns("BattleLog", "*Report", "BattleStatistic"))
        config = folder / "Config.txt"
        config.write_text(json.dumps(json.loads(config.read_text()) | {"ip": "127.0.0.1", "port": "0", "model": "release"}))
        rows = json.loads((folder / LEVELS).read_text())
        (folder / LEVELS).write_text(json.dumps([row | {"validate": 0} if row["id"] == 2 else row for row in rows]))
        console = folder / "console"
        with open(console, "w") as output:
            server = subprocess.Popen([folder / "zorva-verifier"], stdin=subprocess.DEVNULL, stdout=output,
                                      stderr=output)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        port = self.wait_for(lambda: re.search(r"Listening on http://127.0.0.1:(\d+)/", console.read_text()),
                             "the verifier")[1]
        return server, int(port), folder

    def wait_for(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not (found := condition()):
            self.assertLess(time.monotonic(), deadline, f"{what} did not start")
            time.sleep(0.01)
        return found

    @staticmethod
    def accepts(port):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return True
        except OSError:
            return False

    def request(self, method, headers=None, body=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        try:
            connection.request(method, "/", body, headers or {})
            response = connection.getresponse()
            return response.status, response.read().decode()
        finally:
            connection.close()

    def received(self, folder):
        """The requests that a server has counted."""
        counters = folder / "BattleStatistic" / "reportstatistic.txt"
        return int(counters.read_text().split(",")[1])

    def test_every_verdict_comes_through_and_both_servers_share_the_work(self):
        cases = altered_cases()
        for player, (level, body, members, reply, *_) in enumerate(cases, 100):
            with self.subTest(player=player, reply=reply):
                self.assertEqual(self.request("POST", {"Ext": ext(level, player, **members)}, body), (200, reply))
        self.assertEqual(self.request("GET"), (200, "0_0_1_0"))
        # A request that a server answers by closing the connection is a failed gateway to the game server.
        self.assertEqual(self.request("POST", {}, report(1))[0], 502)
        self.assertEqual(self.request("POST", {"Ext": ext(1)}, bytes(17 << 20))[0], 413)

        for server, _, _ in self.servers:
            server.send_signal(signal.SIGTERM)
            self.assertEqual(server.wait(PATIENCE), 0)
        counts = [self.received(folder) for _, _, folder in self.servers]
        self.assertEqual(sum(counts), len(cases) + 1)  # The request without "Ext" is counted too.
        self.assertTrue(all(counts), counts)


if __name__ == "__main__":
    unittest.main()
