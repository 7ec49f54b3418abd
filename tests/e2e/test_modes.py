"""A client built in a resource mode starts on the sample packed for it. tools/check_modes.sh builds and runs it.

ZORVA_CLIENT names that client, ZORVA_MODE its mode ("resources" or "script-resource"); ZORVA_BUILD gives the packer and
the servers.
"""
import os
import shutil
import unittest
from pathlib import Path

from harness import IN_THE_LOBBY, SampleTest

MODE = os.environ.get("ZORVA_MODE")
UNPACKED = "lzma解压成功"
SIGN = 'print("Read loose")\n'


class ModeTest(SampleTest):
    def setUp(self):
        super().setUp()
        self.sample.client = Path(os.environ["ZORVA_CLIENT"]).resolve()
        self.loose = self.sample.package / "StreamingAssets"
        main = self.loose / "LuaScript/GameLuaMain.txt"
        main.write_text(SIGN + main.read_text())


@unittest.skipUnless(MODE == "resources", "for a client built with ZORVA_IS_RESOURCES")
class ResourcesTest(ModeTest):
    pack_options = ("--loose-assets",)

    def test_the_lobby_opens_with_no_bundle_in_the_package(self):
        shutil.rmtree(self.loose / "ABAsset")
        for piece in self.loose.glob("ABAsset.pkglzma_*"):
            piece.unlink()

        log = self.play(IN_THE_LOBBY)
        self.assertIn(SIGN.strip()[7:-2], log)
        self.assertNotIn(UNPACKED, log)
        self.assertEqual(list(self.sample.storage.rglob("*.assetbundles")), [])
        self.assertFalse((self.sample.storage / "ABAsset/VersionTime.txt").exists())


@unittest.skipUnless(MODE == "script-resource", "for a client built with ZORVA_IS_SCRIPT_RESOURCE")
class ScriptResourceTest(ModeTest):
    pack_options = ("--loose-texts",)

    def test_the_lobby_opens_with_the_loose_scripts_and_the_bundled_assets(self):
        log = self.play(IN_THE_LOBBY)
        self.assertIn(SIGN.strip()[7:-2], log)
        self.assertIn(UNPACKED, log)
