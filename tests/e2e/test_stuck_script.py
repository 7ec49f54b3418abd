"""A script that never returns to the frame: it is named and broken into, and it does not hold up a quit."""
import re
import shutil
import signal
import time

from harness import IN_THE_LOBBY, SAMPLE, TIME_LIMIT, SampleTest

SETTINGS = "Assets/ResourcesData/LuaScript/Screens/Settings/SettingsWindow.lua"
CLICK = "self:OnClick(button, function() ChooseLanguage(button.name) end)"
# A loop that the compiler would have turned into machine code, which runs no debug hook.
ENDLESS = """self:OnClick(button, function()
            print("The loop begins")
            local left = 3
            while left > 0 do
                left = left + 0
            end
            ChooseLanguage(button.name)
        end)"""
CHOOSE = IN_THE_LOBBY + """
0    click @LobbyWindow/Menu/Settings
0.4  click @Languages/ChineseSimplified
"""


class StuckScriptTest(SampleTest):
    def setUp(self):
        super().setUp()
        content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        script = content / SETTINGS
        self.assertIn(CLICK, script.read_text())
        script.write_text(script.read_text().replace(CLICK, ENDLESS))
        test = next(number for number, line in enumerate(script.read_text().splitlines(), 1) if "while left > 0" in line)
        self.loop = f"SettingsWindow\\.lua:({test}|{test + 1})"  # The loop's test, or its body.
        self.sample.pack(content=content)

    def await_loop(self, client):
        deadline = time.monotonic() + TIME_LIMIT
        while client.poll() is None and time.monotonic() < deadline:
            if "The loop begins" in (self.folder / "out.log").read_text(errors="replace"):
                return time.monotonic()
            time.sleep(0.05)
        self.fail("The click never came")

    def test_the_loop_is_named_with_its_line_and_the_frame_goes_on(self):
        client = self.start(CHOOSE + "0.5  screenshot after.png\n")
        clicked = self.await_loop(client)
        self.await_screenshot(client, "after.png")
        self.assertLess(time.monotonic() - clicked, 30)
        client.terminate()
        client.wait(60)
        errors = (self.folder / "error.log").read_text(errors="replace").splitlines()
        named = [index for index, line in enumerate(errors) if re.match(
            f"error: luaError:LuaScript/Screens/Settings/{self.loop}: the script was stopped after 5 s without "
            "returning to the frame$", line)]
        self.assertEqual(len(named), 1, "\n".join(errors))
        self.assertEqual(errors[named[0] + 1], "stack traceback:")

    def test_a_quit_signal_ends_the_loop_and_the_client(self):
        for number in signal.SIGTERM, signal.SIGINT:
            with self.subTest(signal.Signals(number).name):
                client = self.start(CHOOSE + "0.5  screenshot after.png\n")
                self.await_loop(client)
                signalled = time.monotonic()
                client.send_signal(number)
                self.assertEqual(client.wait(60), 128 + number)
                self.assertLess(time.monotonic() - signalled, 10)
                log = (self.folder / "error.log").read_text(errors="replace")
                self.assertRegex(log, f"{self.loop}: the script was stopped, as the client is quitting")
                (self.folder / "out.log").unlink()
