"""The sample's tour, as ./run.sh plays it without a display."""
import re

from harness import SampleTest, tour_steps


class TourTest(SampleTest):
    def test_the_tour_logs_no_error_and_each_screenshot_shows_something_else(self):
        steps = tour_steps()
        self.play(steps)
        names = re.findall(r"^[\d.]+\s+screenshot\s+(\S+)", steps, re.M)
        self.assertEqual(len({(self.folder / name).read_bytes() for name in names}), len(names))

        # The verifier keeps every battle whose checksums differ, although it accepts it.
        self.sample.verifier.stop()
        [summary] = (self.folder / "verifier/BattleLog").glob("*/battlelog.txt")
        self.assertRegex(summary.read_text(), r"result:1-errorCode:1-.*frames:(\d+)\|\1-")
        self.assertFalse((self.folder / "verifier/BattleReport").exists())
