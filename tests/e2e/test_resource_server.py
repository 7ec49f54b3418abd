"""The packer and the sample resource server, as an operator runs them."""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "sample/servers/resource_server.py"
PACKER = Path(os.environ["ZORVA_BUILD"]) / "bin/zorva-pack"


class ResourceServerTest(unittest.TestCase):
    def test_serves_what_was_packed_and_nothing_else(self):
        work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (work / "content/CustomDatas").mkdir(parents=True)
        (work / "content/CustomDatas/a b.bnk").write_text("bank")
        subprocess.run([PACKER, "--content", work / "content", "--out", work, "--version", "1.2.3"], check=True)
        server = self.enterContext(
            subprocess.Popen([sys.executable, SERVER, "--root", work / "server"], stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        base = server.stdout.readline().strip()
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))

        def get(path):
            with opener.open(base + path, timeout=30) as response:
                return response.read()

        self.assertEqual(get("VersionTime.txt?version=1"), b"1.2.3")
        records = json.loads(get("Version_100020003.txt"))
        self.assertEqual(hashlib.md5(get("ABAsset/ABAsset_100020003")).hexdigest().upper(), records["abList"][0]["md5"])
        self.assertEqual(get("CustomDatas/a%20b.bnk?version=1.2.3"), b"bank")
        for path in ("CustomDatas/", "../package/Resources/Version.txt"):
            with self.assertRaises(urllib.error.HTTPError) as refusal:
                get(path)
            refusal.exception.close()
