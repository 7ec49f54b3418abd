"""The sample's tour, as ./run.sh plays it without a display."""
import re

from harness import SampleTest, tour_steps


class TourTest(SampleTest):
    def test_the_tour_logs_no_error_and_each_screenshot_shows_something_else(self):
        steps = tour_steps()
        log = self.play(steps)  # Fails on any warning or error, and unless the client ends with 0.
        # The root's quit hook runs once, in this order: it shows the restart cover, closes the socket and stops the
        # downloads. The process ends before the restart's teardown, and the root goes with it.
        quit_hook = [
            "上报数据资源清理", "重启游戏", "Socket数据资源清理", "DynamicDownManager数据资源清理", "GameStart OnDestroy"
        ]
        _, after_the_quit = log.split(quit_hook[0])
        self.assertEqual(re.findall("|".join(quit_hook[1:]), after_the_quit), quit_hook[1:])
        self.assertNotIn("等待资源耗时", after_the_quit)
        names = re.findall(r"^[\d.]+\s+screenshot\s+(\S+)", steps, re.M)
        self.assertEqual(len({(self.folder / name).read_bytes() for name in names}), len(names))

        # The verifier keeps every battle whose checksums differ, although it accepts it.
        self.sample.verifier.stop()
        [summary] = (self.folder / "verifier/BattleLog").glob("*/battlelog.txt")
        self.assertRegex(summary.read_text(), r"result:1-errorCode:1-.*frames:(\d+)\|\1-")
        self.assertFalse((self.folder / "verifier/BattleReport").exists())
