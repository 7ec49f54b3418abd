"""Texts that the game server sends, as a hostile one may make them, through the real client: each costs what it shows."""
import re
import shutil
import sys
import time
from pathlib import Path

from harness import IN_THE_LOBBY, SAMPLE, SampleTest

MIB = 1 << 20
SERVER = Path(__file__).resolve().parent / "texts_game_server.py"
TICKS = 40  # Screenshots a tenth of a second apart, from the lobby on: a late one is a stall of the main thread.
STEPS = IN_THE_LOBBY + "0.1 click @LobbyWindow/Menu/Chat\n" + "".join(
    f"{0.1 * tick:.1f} screenshot tick{tick:02}.png\n" for tick in range(1, TICKS + 1)) + f"{0.1 * TICKS + 0.1:.1f} quit\n"
CUT = "is laid out only up to"
MESH_CUT = "is drawn only up to"
LANGUAGE = "Assets/ResourcesData/GameData/language_F/en"
WORDS = ("Welcome to the hive, " * (MIB // 21 + 1))[:MIB]
TITLED = ("Chat.txt", "Lobby.txt", "Gallery.txt", "Settings.txt", "World.txt", "Siege.txt")


def measure(test, expected=()):
    """Plays STEPS: the client's peak resident size, the time to its first tick, and the longest time between two ticks.
    Sets `test.sanitized` once it is known."""
    for old in test.folder.glob("tick*.png"):
        old.unlink()
    started = time.monotonic()
    client = test.start(STEPS)
    peak, arrivals = 0, []
    status, maps = Path(f"/proc/{client.pid}/status"), Path(f"/proc/{client.pid}/maps")
    while client.poll() is None:
        try:
            peak = max([peak] + [int(line.split()[1]) << 10 for line in status.read_text().splitlines()
                                 if line.startswith("VmHWM:")])
            if arrivals and test.sanitized is None:  # By then it runs the client's own program.
                test.sanitized = bool(re.search(r"lib[at]san", maps.read_text()))
        except (FileNotFoundError, ProcessLookupError):
            break
        while len(arrivals) < TICKS and (test.folder / f"tick{len(arrivals) + 1:02}.png").exists():
            arrivals.append(time.monotonic())
        time.sleep(0.01)
    test.finish(client, expected)
    test.assertEqual(len(arrivals), TICKS)
    gaps = [later - earlier for earlier, later in zip(arrivals, arrivals[1:])]
    return peak, arrivals[0] - started, max(gaps)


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
        peak, first, gap = measure(self, expected=(CUT,))
        self.sample.game_server.stop()
        return peak, first, gap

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


class LanguageFileTest(SampleTest):
    """Language files that an update brings, as one written by mistake may make them: what the client shows of them."""

    def setUp(self):
        super().setUp()
        self.content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        self.sample.pack(content=self.content)

    def update_titles(self, version, titles):
        """An update in which each language file named has the title given."""
        for name, title in titles.items():
            file = self.content / LANGUAGE / name
            file.write_text(re.sub(r"^title,.*$", lambda _: f"title,{title}", file.read_text("utf-8"), count=1,
                                   flags=re.M), "utf-8")
        out = self.folder / f"update-{version}"
        self.sample.pack("--version", version, content=self.content, out=out)
        shutil.copytree(out / "server", self.folder / "server", dirs_exist_ok=True)

    def check(self, titles, most):
        """The client's peak is at most `most` MiB, and the lobby stalls no more than after an honest update."""
        self.sanitized = None
        self.update_titles("1.0.1", {"Lobby.txt": "Honey Guard!"})
        _, _, honest_gap = measure(self)
        self.update_titles("1.0.2", titles)
        peak, _, gap = measure(self, expected=(CUT, MESH_CUT))
        stall = max(0.25, 1.5 * honest_gap)  # A loaded machine stalls every client.
        if gap > stall and not self.sanitized:
            # The titles stall the lobby each time it shows them; a busy machine's pause seldom comes twice.
            again, _, gap = measure(self, expected=(CUT, MESH_CUT))
            peak = max(peak, again)
        print(f"{peak / MIB:.0f} MiB at the peak, {gap:.2f} s between ticks at most (honest: {honest_gap:.2f} s)",
              file=sys.stderr)
        if self.sanitized:  # A sanitizer holds on to freed memory, and makes all many times slower.
            return
        self.assertLessEqual(peak, most * MIB, f"{peak / MIB:.0f} MiB")
        self.assertLessEqual(gap, stall)
        self.assertIn(MESH_CUT, (self.folder / "error.log").read_text(errors="replace"))

    def test_a_chat_title_of_1_mib_of_words(self):
        self.check({"Chat.txt": WORDS}, 260)

    def test_six_window_titles_of_256_kib(self):
        self.check({name: WORDS[:MIB // 4] for name in TITLED}, 400)
