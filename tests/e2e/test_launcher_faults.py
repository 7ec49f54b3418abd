"""What the launcher says of a run that went wrong outside the writer's scripts, or faster than a step's limit: a client
that was ended, a server that raised or answered what it cannot send, the user's Ctrl-C, a tour file or a step that the
player cannot take, and lines that would take the console's cursor or the summary's time."""
import os
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

from harness import TIME_LIMIT
import test_launcher
from test_launcher import LOBBY

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample"))
from launch import Origins, TourWatch, escaped  # noqa: E402

ACCOUNT = "servers/game/account.py"


class LauncherFaultsTest(test_launcher.SampleCopyTest):
    def launcher(self):
        """A launcher that plays the lobby's tour in a process group of its own, as a console runs it, once it has
        begun to play: its output so far and the pids of the programs that it runs."""
        command = [sys.executable, "-B", self.sample / "launch.py", "--build", os.environ["ZORVA_BUILD"], "--tour",
                   "lobby", "--size", "667x375"]
        launcher = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                    text=True, errors="replace", process_group=0)
        self.addCleanup(launcher.wait)
        self.addCleanup(launcher.kill)
        output = ""
        while "Playing the tour" not in output and (line := launcher.stdout.readline()):
            output += line
        deadline = time.monotonic() + TIME_LIMIT
        while not (client := self.client_of(launcher)) and launcher.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertTrue(client, output[-3000:])
        children = Path(f"/proc/{launcher.pid}/task/{launcher.pid}/children").read_text().split()
        return launcher, client, [int(child) for child in children]

    @staticmethod
    def client_of(launcher):
        for child in Path(f"/proc/{launcher.pid}/task/{launcher.pid}/children").read_text().split():
            try:
                if Path(f"/proc/{child}/exe").resolve().name == "zorva-client":
                    return int(child)
            except OSError:
                pass
        return None

    def test_a_killed_client_and_the_users_ctrl_c_are_told_and_stop_every_program(self):
        launcher, client, _ = self.launcher()
        os.kill(client, signal.SIGKILL)
        output = launcher.communicate(timeout=TIME_LIMIT)[0]
        self.assertEqual(launcher.returncode, 128 + signal.SIGKILL, output[-3000:])
        self.assertIn("The tour logged 1 error, which fail it. The first of them:\n"
                      "  error: the client was ended by the signal SIGKILL (exit code -9)\n", output)

        launcher, _, children = self.launcher()
        os.killpg(launcher.pid, signal.SIGINT)
        output = launcher.communicate(timeout=TIME_LIMIT)[0]
        self.assertEqual(launcher.returncode, 130, output[-3000:])
        self.assertTrue(output.endswith("Stopped at the user's Ctrl-C, with the client and the servers\n"), output[-3000:])
        self.assertNotIn("Traceback", output)
        self.assertEqual([pid for pid in children if Path(f"/proc/{pid}").exists()], [])

    def test_a_script_error_in_a_callback_ends_the_tour_at_once_with_its_traceback(self):
        line = self.insert(LOBBY, "        for _, day in ipairs(days) do honey = honey + day.honey end\n",
                           '        local ware = {price = honey}\n        local label = ware.price + " honey"\n') + 1
        output, log = self.failed_tour("lobby")
        at = f"LuaScript/Screens/Lobby/LobbyWindow.lua:{line}"
        self.assertIn(f"\nerror: luaError:{at}: attempt to perform arithmetic on a string value", log)
        self.assertIn("The tour ends at the client's first script error (--keep-going plays on)\n", log)
        # Without waiting out the step that waits for the harvest's word.
        self.assertNotIn("The step at", log)
        self.assertRegex(log, rf"\nThe tour logged 1 error, which fail it. The first of them:\n  error at {at}: "
                              rf"luaError:{at}: attempt to perform arithmetic on a string value")

    def test_a_game_server_answer_that_cannot_be_sent_is_its_handlers_failure_and_a_traceback_is_an_error(self):
        refused = (r"\n  warning from the game server: module 1, command 3 refused player \d+ with state -1 \(the server "
                   r"failed\): {}, in news at servers/game/account.py:{}\n")
        cases = {
            "a set": ('{"day": day, "honey": 40 + day * 7 % 23}', '{"day": day, "honey": {40 + day * 7 % 23}}',
                      "its answer is not JSON: Object of type set is not JSON serializable"),
            "nothing": ('    return {"result": 0, "items"', '    {"result": 0, "items"', r"it answered nothing \(None\)"),
        }
        for what, (old, new, reason) in cases.items():
            with self.subTest(what):
                self.setUp()
                self.edit(ACCOUNT, old, new)
                # A push that a thread of the server's sends, which nothing catches.
                self.edit(ACCOUNT, '    session.send(MODULE, WELCOME, {"online": len(session.server.sessions)})\n',
                          '    import threading\n    threading.Thread(target=session.send, args=(MODULE, WELCOME, '
                          '{"online": {1}})).start()\n')
                news = (self.sample / ACCOUNT).read_text().split("\n").index("@command(MODULE, NEWS)") + 1
                output, log = self.failed_tour("lobby")
                summary = log[log.index("\nThe tour logged 1 error and 1 warning, which fail it"):]
                self.assertRegex(summary, refused.format(reason, news))
                self.assertRegex(summary, r"\n  error from the game server at servers/game/transport.py:\d+: TypeError: "
                                          r"Object of type set is not JSON serializable\n")

    def test_a_command_that_a_frame_cannot_carry_or_a_module_of_two_files_stops_the_game_server_naming_both(self):
        extra = self.sample / "servers/game/shop.py"
        say = (self.sample / "servers/game/chat.py").read_text().split("\n").index("@command(MODULE, SAY)") + 1
        cases = {
            "a command beyond 32 bits": ("@command(6, 2**31)\n", "the command 2147483648 registered at "
                                         "servers/game/shop.py:4 is not a whole number from -2147483648 to 2147483647"),
            "a module of 40 bits": ("@command(2**40, 1)\n", "the module 1099511627776 registered at servers/game/shop.py:4"
                                    " is not a whole number"),
            "a command as text": ('@command(6, "1")\n', "the command '1' registered at servers/game/shop.py:4 is not"),
            "a module taken by two files": ("@command(5, 9)\n", f"module 5 is taken by two files: say at "
                                            f"servers/game/chat.py:{say} and wares at servers/game/shop.py:4"),
            "a function registered twice": ("@command(6, 1)\n@command(6, 1)\n", "module 6, command 1 has two handlers: "
                                            "wares at servers/game/shop.py:5 and wares at servers/game/shop.py:4"),
        }
        for what, (registrations, error) in cases.items():
            with self.subTest(what):
                extra.write_text(f"from game.transport import command\n\n\n{registrations}"
                                 "def wares(session, request):\n    return {}\n")
                server = subprocess.run([sys.executable, "-B", self.sample / "servers/game_server.py"],
                                        capture_output=True, text=True, timeout=60)
                self.assertEqual((server.returncode, server.stdout), (1, ""))
                self.assertIn(f"error: {error}", server.stderr)

    def test_a_tour_file_that_is_not_utf8_and_a_limit_beyond_an_hour_are_refused_at_their_lines(self):
        cases = {
            "not UTF-8": (b'0 text "caf\xe9"\n', "{tour}:{line}: the line is not UTF-8 text\n"),
            "a limit of 31 years": (b"0 wait-text LobbyWindow/GameName Bees 1e9\n",
                                    "The step at {tour}:{line} (0 wait-text LobbyWindow/GameName Bees 1e9) failed: "
                                    "a wait's limit of 1e9 s is longer than an hour\n"),
        }
        for what, (step, said) in cases.items():
            with self.subTest(what):
                self.setUp()
                tour = self.sample / "tour/10-lobby.input"
                line = tour.read_bytes().count(b"\n") + 1
                with tour.open("ab") as file:
                    file.write(step)
                output, log = self.failed_tour("lobby")
                self.assertIn(said.format(tour=tour, line=line), output)
                self.assertNotIn("Traceback", output)

    def test_a_name_of_100_kb_takes_the_summary_no_longer_and_its_control_characters_reach_the_console_escaped(self):
        original = (self.sample / LOBBY).read_text("utf-8")
        seconds = {}
        for name in ("short", "long", "short again"):
            (self.sample / LOBBY).write_text(original, "utf-8")
            sound = '"\\27[2J\\r" .. string.rep("Nope", 25000)' if name == "long" else '"\\27[2J\\rNope"'
            self.insert(LOBBY, '    Sound.Play("Welcome")\n', f"    Sound.Play({sound})\n")
            begun = time.monotonic()
            output, log = self.failed_tour("lobby")
            seconds[name] = time.monotonic() - begun
            self.assertNotIn("\x1b", output)
            self.assertRegex(output, r"\nwarning: The sound event \S*2J\S*Nope")
            self.assertIn("\nThe tour logged 1 warning, which fail it", output)
        self.assertLessEqual(seconds["long"], max(seconds["short"], seconds["short again"]) + 2, seconds)


class TourWatchTest(unittest.TestCase):
    def test_notes_fail_nothing_and_follow_the_problems_and_a_servers_traceback_is_one_error_at_its_own_line(self):
        sample = Path(sys.modules["launch"].SAMPLE)
        traceback = ["Traceback (most recent call last):", '  File "/usr/lib/python3/socketserver.py", line 691, in run',
                     "    self.finish_request(request, client_address)",
                     f'  File "{sample}/servers/game/transport.py", line 181, in send', "    data = encode(payload)",
                     '  File "/usr/lib/python3/json/encoder.py", line 180, in default', "    raise TypeError(",
                     "TypeError: Object of type set is not JSON serializable", "",
                     "During handling of the above exception, another exception occurred:", "",
                     "Traceback (most recent call last):", f'  File "{sample}/servers/game/chat.py", line 9, in say',
                     "KeyError: 'text'", "----------------------------------------"]
        notes = ['note: the event "HONEY_CHANGED" was sent and never listened to',
                 'note: the event "HONEY_CHANGE" was listened to and never sent']
        cases = {
            "notes alone": ([(line, None) for line in notes], [
                "The tour logged no warning or error.", "The tour logged 2 notes, which do not fail it:",
                *(f"  {note}" for note in notes)]),
            "a traceback and a note": ([(line, "game server") for line in traceback] + [(notes[0], None)], [
                "The tour logged 1 error, which fail it. The first of them:",
                "  error from the game server at servers/game/chat.py:9: KeyError: 'text'",
                "The tour logged 1 note, which does not fail it:", f"  {notes[0]}"]),
        }
        for what, (lines, summary) in cases.items():
            with self.subTest(what):
                watch = TourWatch(None, Origins([]))
                for line, source in lines:
                    watch(line, source)
                self.assertEqual(watch.summary(), summary)
                self.assertEqual(bool(watch.failures), "traceback" in what)

    def test_control_characters_are_escaped_and_other_bytes_kept(self):
        self.assertEqual(escaped("a\x1b[2J\rb\u009b\tc\n".encode() + b"\xff"), b"a\\x1b[2J\\x0db\\x9b\tc\n\xff")


if __name__ == "__main__":
    unittest.main()
