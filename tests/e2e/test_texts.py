"""Texts that the game server sends, as a hostile one may make them, through the real client: each costs what it shows."""
import re
import sys
import time
from pathlib import Path

from harness import IN_THE_LOBBY, SampleTest

SERVER = Path(__file__).resolve().parent / "texts_game_server.py"
MIB = 1 << 20
TICKS = 40  # Screenshots a tenth of a second apart, from the lobby on: a late one is a stall of the main thread.
STEPS = IN_THE_LOBBY + "0.1 click @LobbyWindow/Menu/Chat\n" + "".join(
    f"{0.1 * tick:.1f} screenshot tick{tick:02}.png\n" for tick in range(1, TICKS + 1)) + f"{0.1 * TICKS + 0.1:.1f} quit\n"
CUT = "is laid out only up to"


class TextsTest(SampleTest):
    def setUp(self):
        super().setUp()
        self.sample.game_server.stop()

    def run_with(self, name=None, line=None):
        """The client's peak resident size, the time to its first tick, and the longest time between two ticks."""
        options = []
        for option, text in (("--name", name), ("--line", line)):
            if text is not None:
                (self.folder / option[2:]).write_text(text, "utf-8")
                options += [option, self.folder / option[2:]]
        self.sample.game_server = self.sample.serve(sys.executable, "-B", SERVER, "--port", 0, *options)
        for old in self.folder.glob("tick*.png"):
            old.unlink()

        started = time.monotonic()
        client = self.start(STEPS)
        peak, arrivals = 0, []
        status, maps = Path(f"/proc/{client.pid}/status"), Path(f"/proc/{client.pid}/maps")
        while client.poll() is None:
            try:
                peak = max([peak] + [int(line.split()[1]) << 10 for line in status.read_text().splitlines()
                                     if line.startswith("VmHWM:")])
                if arrivals and self.sanitized is None:  # By then it runs the client's own program.
                    self.sanitized = bool(re.search(r"lib[at]san", maps.read_text()))
            except (FileNotFoundError, ProcessLookupError):
                break
            while len(arrivals) < TICKS and (self.folder / f"tick{len(arrivals) + 1:02}.png").exists():
                arrivals.append(time.monotonic())
            time.sleep(0.01)
        self.finish(client, expected=(CUT,))
        self.assertEqual(len(arrivals), TICKS)
        self.sample.game_server.stop()
        gaps = [later - earlier for earlier, later in zip(arrivals, arrivals[1:])]
        return peak, arrivals[0] - started, max(gaps)

    def test_a_hostile_text_costs_what_it_shows_and_stalls_nothing(self):
        self.sanitized = None
        honest_peak, honest_start, honest_gap = self.run_with(line="Hello, the hive")
        cases = {
            "a chat line of 1 MiB without spaces": {"line": "a" * MIB},
            "a chat line of a letter and 1,000,000 combining marks": {"line": "a" + "\u0301" * 1_000_000},
            "a chat line of 1,000,000 zero-width joiners": {"line": "\u200d" * 1_000_000},
            "a login answer whose name is 1 MiB": {"name": "n" * MIB},
        }
        for case, texts in cases.items():
            with self.subTest(case):
                peak, start, gap = self.run_with(**texts)
                print(f"{case}: {(peak - honest_peak) / MIB:.0f} MiB more, the lobby {start - honest_start:+.2f} s "
                      f"later, {gap:.2f} s between ticks at most", file=sys.stderr)
                if self.sanitized:  # A sanitizer holds on to freed memory, and makes all many times slower.
                    continue
                self.assertLessEqual(peak, honest_peak + 96 * MIB, f"{peak / MIB:.0f} MiB against {honest_peak / MIB:.0f}")
                self.assertLess(start, honest_start + 1)
                self.assertLess(gap, 1, f"honest: {honest_gap:.2f} s")
