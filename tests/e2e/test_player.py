"""The client program by itself: its options, its refusals and its screenshots."""
import json
import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

CLIENT = Path(os.environ["ZORVA_BUILD"]) / "bin" / "zorva-client"


def png_size(path):
    return struct.unpack(">II", path.read_bytes()[16:24])


class PlayerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "empty").mkdir()
        scene = self.folder / "package" / "Resources" / "Start.scene"
        scene.parent.mkdir(parents=True)
        scene.write_text(json.dumps({"objects": [{"name": "Camera", "components": [{"type": "Engine.Camera"}]}]}))

    def run_client(self, *arguments, package="package", **environment):
        command = [CLIENT, "--package", package, "--storage", "storage", "--fixed-step", *arguments]
        return subprocess.run(command, cwd=self.folder, env=os.environ | environment, capture_output=True, text=True,
                              timeout=120)

    def test_a_headless_run_takes_its_screenshots(self):
        (self.folder / "input").write_text("0.1 screenshot shots/first.png\n")
        result = self.run_client("--headless", "--size", "320x180", "--input", "input", "--screenshot", "last.png")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(png_size(self.folder / "shots" / "first.png"), (320, 180))
        self.assertEqual(png_size(self.folder / "last.png"), (320, 180))

    def test_a_failure_is_one_line_and_exit_code_1(self):
        run = ("--headless", "--frames", "1")
        results = {
            "package folder": self.run_client(*run, package="missing"),
            "Start": self.run_client(*run, package="empty"),
            "--size": self.run_client(*run, "--size", "0x10"),
            "missing.input": self.run_client(*run, "--input", "missing.input"),
            "--max-download-mib": self.run_client(*run, "--max-download-mib", str(1 << 44)),
            "\"many\" is not a whole number of MiB": self.run_client(*run, "--max-queued-mib", "many"),
            "\"all\" is not a whole number of characters": self.run_client(*run, "--max-text-glyphs", "all"),
            "Value 99999999999999999999 not in range": self.run_client(*run, "--max-queued-mib", "99999999999999999999"),
            "display": self.run_client("--frames", "1", SDL_VIDEODRIVER="offscreen"),
            "OpenGL": self.run_client(*run, SDL_VIDEO_EGL_DRIVER="missing.so", __EGL_VENDOR_LIBRARY_FILENAMES="missing"),
        }
        for cause, result in results.items():
            with self.subTest(cause):
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(cause, result.stderr)
