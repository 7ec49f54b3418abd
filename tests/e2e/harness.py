"""Runs the real client on the packed sample, with its servers. ZORVA_BUILD names the build."""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample"))
from launch import IN_THE_LOBBY, SAMPLE, Sample, tour_steps  # For the tests too.

TIME_LIMIT = 900


class SampleTest(unittest.TestCase):
    """Each test has `self.sample`: freshly packed, never started, and with its servers running."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sample = self.enterContext(Sample(os.environ["ZORVA_BUILD"], self.folder))
        self.sample.pack()
        self.sample.start_servers()

    def start(self, steps, *options, size="667x375", language="en_US"):
        """A headless client that replays the steps (docs/player.md). Its screenshots go to `self.folder`."""
        environment = os.environ | {"LANGUAGE": language, "LC_ALL": language, "SDL_AUDIODRIVER": "dummy"}
        with open(self.folder / "out.log", "w") as out, open(self.folder / "error.log", "w") as errors:
            client = subprocess.Popen(self.sample.replay_command(steps, "--size", size, *options), cwd=self.folder,
                                      env=environment, stdout=out, stderr=errors)
        self.addCleanup(client.wait)
        self.addCleanup(client.kill)
        return client

    def finish(self, client, expected=()):
        """Gives the client's log. Each line of warning or error fails the test, unless it holds an `expected` text."""
        status = client.wait(TIME_LIMIT)
        errors = (self.folder / "error.log").read_text(errors="replace").splitlines()
        unexpected = [line for line in errors if not any(text in line for text in expected)]
        if status or unexpected:
            self.fail("\n".join([f"The client ended with {status}:", *unexpected]))
        return (self.folder / "out.log").read_text(errors="replace")

    def play(self, steps, *options, expected=(), **settings):
        return self.finish(self.start(steps, *options, **settings), expected)

    def await_screenshot(self, client, name):
        """Lets a test act at a point of the steps, while the client goes on to its next `wait`."""
        deadline = time.monotonic() + TIME_LIMIT
        while client.poll() is None and time.monotonic() < deadline and not (self.folder / name).exists():
            time.sleep(0.02)
        if not (self.folder / name).exists():
            self.finish(client)
            self.fail(f"The client never took {name}")
