"""A slip in a language file, as a script writer makes it in a copy of the sample before playing the tour."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from harness import SAMPLE, TIME_LIMIT

LOBBY_TEXTS = "Assets/ResourcesData/GameData/language_F/en/Lobby.txt"


class LanguageFileTest(unittest.TestCase):
    def test_an_english_line_without_its_comma_ends_the_run_with_the_file_and_line(self):
        copy = Path(self.enterContext(tempfile.TemporaryDirectory())) / "sample"
        shutil.copytree(SAMPLE, copy, ignore=shutil.ignore_patterns("__pycache__"))
        texts = copy / "content" / LOBBY_TEXTS
        lines = texts.read_text("utf-8").splitlines(keepends=True)
        # A text with a comma of its own would still be read, under a longer key.
        broken = next(index for index, line in enumerate(lines) if index and line.count(",") == 1)
        lines[broken] = lines[broken].replace(",", "")
        texts.write_text("".join(lines), "utf-8")

        command = [sys.executable, "-B", copy / "launch.py", "--build", os.environ["ZORVA_BUILD"], "--tour", "lobby"]
        run = subprocess.run(command, capture_output=True, text=True, timeout=TIME_LIMIT)
        output = run.stdout + run.stderr
        self.assertNotEqual(run.returncode, 0, output)
        self.assertIn(f"{LOBBY_TEXTS}: line {broken + 1}: no comma after the key", output)

