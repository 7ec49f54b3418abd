"""The launcher of ./run.sh as a script writer meets it: a copy of the sample, edited, played with --tour."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from harness import SAMPLE, TIME_LIMIT

LOBBY = "content/Assets/ResourcesData/LuaScript/Screens/Lobby/LobbyWindow.lua"


class SampleCopyTest(unittest.TestCase):
    """A copy of the sample, which a test edits and plays through the launcher."""

    def setUp(self):
        self.sample = Path(self.enterContext(tempfile.TemporaryDirectory())) / "sample"
        shutil.copytree(SAMPLE, self.sample, ignore=shutil.ignore_patterns("__pycache__"))

    def edit(self, name, old, new):
        """Replaces a text of a file of the copy; gives the line of the copy where the new text begins."""
        file = self.sample / name
        text = file.read_text("utf-8")
        self.assertIn(old, text)
        file.write_text(text.replace(old, new, 1), "utf-8")
        return text[:text.index(old)].count("\n") + 1

    def insert(self, name, after, new):
        """Puts a text after one of a file of the copy; gives the line of the copy where the new text begins."""
        return self.edit(name, after, after + new) + after.count("\n")

    def append_steps(self, steps):
        """Adds steps to the end of the lobby's tour; gives its file and the line where they begin."""
        tour = self.sample / "tour/10-lobby.input"
        line = tour.read_text().count("\n") + 1
        with tour.open("a") as file:
            file.write(steps)
        return tour, line

    def failed_tour(self, *screens, options=()):
        """The output and the run's log of a tour that must end non-zero."""
        status, output, log = self.tour(*screens, options=options)
        self.assertNotEqual(status, 0, output[-3000:])
        return output, log

    def tour(self, *screens, options=()):
        """The launcher's exit code, its output, and the text of the run's log that it names first. The `options` go
        before --tour."""
        checker = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "intercept_tls_get_addr=0"]))
        environment = os.environ | {"LANGUAGE": "en_US", "LC_ALL": "en_US", "ASAN_OPTIONS": checker}
        command = [sys.executable, "-B", self.sample / "launch.py", "--build", os.environ["ZORVA_BUILD"], *options,
                   "--tour", *screens, "--size", "667x375"]
        run = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace",
                             env=environment, timeout=TIME_LIMIT)
        output = run.stdout + run.stderr
        named = re.match(r"The run's log is (.+)\n", output)
        self.assertTrue(named, output[:2000])
        return run.returncode, output, Path(named[1]).read_text(errors="replace")


class LauncherTest(SampleCopyTest):
    def test_a_clean_tour_ends_0_and_says_so(self):
        status, output, log = self.tour("lobby")
        self.assertEqual(status, 0, output[-3000:])
        for text in (output, log):
            self.assertIn("Packed version", text)  # The packer's output too.
            self.assertIn("GameStart OnDestroy", text)  # And the client's.
            self.assertIn("The tour logged no warning or error.", text)

    def test_a_script_error_and_a_missing_resource_fail_the_tour_naming_the_script_lines(self):
        # Both happen after the lobby is shown, so that every step of the tour still passes.
        error_line = self.insert(LOBBY, '    Sound.Play("Welcome")\n',
                                 '    local offer = nil\n    self.price = offer.price\n') + 1
        asking_line = self.edit(LOBBY, '    self:Child("Player"):SetActive(true)\n',
                                '    GameFrameWork.AssetManager.LoadAsset("UI/Icons/Shpo.png", function() end)\n'
                                '    GameFrameWork.AssetManager.LoadAssetSync("UI/Icons/Shpo2.png")\n'
                                '    self:Child("Player"):SetActive(true)\n')
        error_line += 2
        output, log = self.failed_tour("lobby", options=["--keep-going"])
        error = f"LuaScript/Screens/Lobby/LobbyWindow.lua:{error_line}"
        asking = f"LuaScript/Screens/Lobby/LobbyWindow.lua:{asking_line}"
        asking_sync = f"LuaScript/Screens/Lobby/LobbyWindow.lua:{asking_line + 1}"
        for text in (output, log):
            self.assertIn(f"error: luaError:{error}: attempt to index local 'offer' (a nil value)", text)
            self.assertIn("warning: Assets/ResourcesData/UI/Icons/Shpo.png  == 找不到对应ab资源\n"
                          f"  Assets/ResourcesData/UI/Icons/Shpo.png was asked for at {asking}\n", text)
            self.assertIn(f"  Assets/ResourcesData/UI/Icons/Shpo2.png was asked for at {asking_sync}\n", text)
            summary = text[text.index("The tour logged 1 error and 2 warnings"):]
            self.assertRegex(summary, rf"\n  error at {error}: luaError:")
            self.assertRegex(summary, rf"\n  warning at {asking}: Assets/ResourcesData/UI/Icons/Shpo.png  ==")
            self.assertRegex(summary, rf"\n  warning at {asking_sync}: Assets/ResourcesData/UI/Icons/Shpo2.png  ==")

    def test_a_file_that_the_screens_bundle_lacks_and_unknown_sounds_fail_the_tour_naming_the_script_lines(self):
        line = self.insert(LOBBY, '    Sound.Play("Welcome")\n',
                           '    GameFrameWork.AssetManager.LoadAsset("UI/Lobby_A/Banner_ar.png", function() end)\n'
                           '    Sound.Play("Cheers")\n    Sound.Load("Leaderbord")\n')
        output, log = self.failed_tour("lobby")
        at = [f"LuaScript/Screens/Lobby/LobbyWindow.lua:{line + offset}" for offset in range(3)]
        banner = "Assets/ResourcesData/UI/Lobby_A/Banner_ar.png"
        bank = "CustomDatas/Audio/GeneratedSoundBanks/Android/Leaderbord.bnk"
        for text in (output, log):
            self.assertIn(f"warning: {banner}  == not in its bundle Assets/ResourcesData/UI/Lobby_A\n"
                          f"  {banner} was asked for at {at[0]}\n", text)
            self.assertIn(f"warning: The sound event Cheers is in no loaded bank\n  Cheers was asked for at {at[1]}\n",
                          text)
            self.assertIn("warning: The sound bank Leaderbord was not loaded: "
                          f"{bank} is not a stored file of the current resources\n"
                          f"  Leaderbord was asked for at {at[2]}\n", text)
            summary = text[text.index("The tour logged 3 warnings"):]
            for place, message in zip(at, (banner, "The sound event Cheers", "The sound bank Leaderbord")):
                self.assertIn(f"\n  warning at {place}: {message}", summary)
        self.assertIn("The sound event Welcome plays", log)

    def test_a_script_error_raised_in_the_shared_helpers_is_summed_up_at_the_writers_line(self):
        # SetText raises at its caller's line; an error raised inside a helper is named at the line that called it.
        text_line = self.insert(LOBBY, '    Sound.Play("Welcome")\n',
                                '    self:SetText("NamePlate", Account.player.name)\n')
        click_line = self.insert(LOBBY,
                                 '        FlyWordManager:Show(Ui.Text("Lobby", "harvest", honey, #days))\n    end)\n',
                                 '    self:OnClick("Nowhere", self.Close)\n')
        output, log = self.failed_tour("lobby", options=["--keep-going"])
        writer = "LuaScript/Screens/Lobby/LobbyWindow.lua:{}"
        summary = log[log.index("The tour logged 2 errors"):]
        self.assertIn(f"\n  error at {writer.format(text_line)}: luaError:{writer.format(text_line)}: "
                      '"NamePlate" of LobbyWindow has no Zorva.UI.TextEx\n', summary)
        self.assertRegex(summary, rf"\n  error at {writer.format(click_line)} \(raised at "
                                  r"LuaScript/Common/Window.lua:\d+\): luaError:LuaScript/Common/Window.lua:\d+: ")

    def test_a_failing_step_names_the_tour_file_and_line_and_its_clock(self):
        tour, line = self.append_steps("0.5  wait LobbyWindow/Nowhere 1\n")
        output, log = self.failed_tour("lobby")
        for text in (output, log):
            self.assertIn(f"The step at {tour}:{line} (0.5  wait LobbyWindow/Nowhere 1) failed: "
                          '"LobbyWindow/Nowhere" is not active after 1 s of game time (--fixed-step)', text)

    def test_a_wait_for_a_text_passes_on_the_lobbys_title_and_fails_naming_the_text_shown(self):
        tour, line = self.append_steps('0 wait-text LobbyWindow/GameName "Honey Guard"\n'
                                       '0 wait-text LobbyWindow/GameName Bees 1\n')
        line += 1  # The step that fails.
        output, log = self.failed_tour("lobby")
        self.assertRegex(log, rf'The step at {re.escape(str(tour))}:{line} \(0 wait-text LobbyWindow/GameName Bees 1\) '
                              r'failed: "LobbyWindow/GameName" does not show "Bees" after 1 s of game time \(--fixed-step\)'
                              r', which took \d+ s of real time: it shows "Honey Guard"\n')

    def test_an_english_line_without_its_comma_ends_the_run_with_the_file_and_line(self):
        texts = "Assets/ResourcesData/GameData/language_F/en/Lobby.txt"
        lines = (self.sample / "content" / texts).read_text("utf-8").splitlines(keepends=True)
        # A text with a comma of its own would still be read, under a longer key.
        broken = next(index for index, line in enumerate(lines) if index and line.count(",") == 1)
        self.edit(f"content/{texts}", lines[broken], lines[broken].replace(",", ""))
        output, log = self.failed_tour("lobby")
        for text in (output, log):
            self.assertIn(f"{texts}: line {broken + 1}: no comma after the key", text)
    def test_tables_edited_in_a_copy_are_the_verifiers_and_a_run_leaves_nothing_for_git(self):
        versions = "content/Assets/ResourcesData/GameData/TDBattleData/BattleVersion.txt"
        self.edit(versions, '"basedata_id": 1', '"basedata_id": 2')
        git = ["git", "-C", self.sample, "-c", "user.name=Writer", "-c", "user.email=writer@localhost"]
        for command in (["init", "-q"], ["add", "-A"], ["commit", "-qm", "A copy of the sample"]):
            subprocess.run([*git, *command], check=True)
        status, output, log = self.tour("battle")
        self.assertEqual(status, 0, output[-3000:])
        self.assertIn("The tour logged no warning or error.", log)
        left = subprocess.run([*git, "status", "--porcelain"], capture_output=True, text=True, check=True).stdout
        self.assertEqual(left, "")

    def test_a_failing_game_server_module_is_told_with_its_state_and_place_and_counted_once_a_time(self):
        line = self.edit("servers/game/account.py", '"honey": 40 + day * 7 % 23', '"honey": 40 + day * 7 % 0')
        again = "0.5 wait-gone Layer_TIPS/FlyWord\n0.2 click @LobbyWindow/Hive\n0.2 wait Layer_TIPS/FlyWord\n"
        self.append_steps(again * 2)
        output, log = self.failed_tour("lobby")
        refusal = re.search(r"\[game server\] warning: (module 1, command 3 refused player \d+ with state -1 \(the "
                            r"server failed\): ZeroDivisionError: integer modulo by zero, in news at "
                            rf"servers/game/account.py:{line})\n", log)
        self.assertTrue(refusal, log[-5000:])
        self.assertIn('[game server]     File "', log)  # And where it failed.
        summary = log[log.index("The tour logged 3 warnings, which fail it"):]
        self.assertIn(f"\n  warning from the game server: {refusal[1]} (3 times)\n", summary)

    def test_two_game_server_handlers_of_one_command_stop_the_run_naming_both(self):
        (self.sample / "servers/game/leaderboard.py").write_text(
            "from game.transport import command\n\n\n@command(5, 1)\ndef top(session, request):\n    return {}\n")
        chat = (self.sample / "servers/game/chat.py").read_text().split("\n").index("@command(MODULE, SAY)") + 1
        output, log = self.failed_tour("lobby")
        self.assertIn("[game server] error: module 5, command 1 has two handlers: say at servers/game/chat.py:"
                      f"{chat} and top at servers/game/leaderboard.py:4\n", log)
        self.assertIn("The game server did not start", log)
        self.assertNotIn("Playing the tour", log)

    def test_two_scripts_handlers_of_one_command_are_an_error_naming_both_lines(self):
        account = "content/Assets/ResourcesData/LuaScript/Net/Account.lua"
        first = self.edit(account, "commands:LuaRegisterHandler(SERVER_TIME,", "commands:LuaRegisterHandler(SERVER_TIME,")
        second = self.edit(LOBBY, "local BUTTON_SPACING", 'GameLuaCommand(1):LuaRegisterHandler(2, function() end, "")\n'
                           "local BUTTON_SPACING")
        output, log = self.failed_tour("lobby", options=["--keep-going"])
        error = (f"已经注册该指令【1_2】, registered at LuaScript/Net/Account.lua:{first} and again at "
                 f"LuaScript/Screens/Lobby/LobbyWindow.lua:{second}")
        self.assertIn(f"\nerror: {error}\n", log)
        self.assertIn(f"\n  error at LuaScript/Net/Account.lua:{first}: {error} (2 times)\n", log)

    def test_a_warning_that_a_server_writes_as_it_starts_fails_the_tour(self):
        self.edit("servers/game/account.py", "from game.transport import command, now_ms\n",
                  "from game.transport import command, now_ms, warn\n\nwarn(\"the news has no days\")\n")
        output, log = self.failed_tour("lobby")
        self.assertIn("[game server] warning: the news has no days\n", log)
        self.assertIn("\n  warning from the game server: the news has no days\n", log)

    def test_a_battle_that_the_verifier_does_not_accept_is_told_with_its_code_or_the_verifiers_warning(self):
        self.edit("tour/15-battle.input", "wait Result/Shade/Frame/Accepted", "wait Result/Shade/Frame/Refused")
        cases = {
            "6": ["[verifier] warning: ", " exception:5>>>>>>>There is no level 6\n",
                  "is not accepted: the verifier gave no verdict"],
            "2": ["is not accepted: the verifier's code 203: the report's level is not the one that was dealt, where "
                  "the report claims a win\n"],
        }
        server = self.sample / "servers/game/battle.py"
        original = server.read_text()
        for level, texts in cases.items():
            with self.subTest(level=level):
                server.write_text(original.replace('"battleLevelId": battle["level"]', f'"battleLevelId": {level}'))
                output, log = self.failed_tour("battle")
                for text in texts:
                    self.assertIn(text, log)
                self.assertRegex(log, r"\n  warning from the game server: battle 1 of level 1 of player \d+ is not "
                                      r"accepted: ")


    def test_a_table_value_of_the_wrong_type_is_named_the_lost_battle_is_refused_and_refuse_warnings_refuses(self):
        tables = "Assets/ResourcesData/GameData/basedb_F/basedata/TDLevelData_json.json"
        self.edit(f"content/{tables}", '"initHoneyCount": 150,', '"initHoneyCount": "150 drops",')
        self.edit("content/Assets/ResourcesData/GameData/TDBattleData/BattleVersion.txt", '"basedata_id": 1',
                  '"basedata_id": 2')
        # With no honey the battle is lost; the client must not show it as verified.
        self.edit("tour/15-battle.input", "wait Result/Shade/Frame/Winner", "wait Result/Shade/Frame/Loser")
        self.edit("tour/15-battle.input", "wait Result/Shade/Frame/Accepted", "wait Result/Shade/Frame/Refused")
        warning = (f'{tables}: the row of id 1: the column "initHoneyCount" holds "150 drops", which is not a 32-bit '
                   f'whole number, so the battle reads it as 0')
        output, log = self.failed_tour("battle")
        self.assertNotIn("The step at", log)
        summary = log[log.index("The tour logged 3 warnings, which fail it"):]
        self.assertIn(f"\n  warning from the packer: {warning}\n", summary)
        self.assertRegex(summary, r"\n  warning from the game server: battle 1 of level 1 of player \d+ is not accepted: "
                                  r"it was lost, and so was its replay: the verifier's code 2: the replay lost, with the "
                                  r"result -1, its log's \"结果错误:-1\"\n")
        self.assertNotIn("Begin(", summary)

        packer = [Path(os.environ["ZORVA_BUILD"]) / "bin/zorva-pack", "--content", self.sample / "content", "--out",
                  self.sample / "refused", "--refuse-warnings"]
        refused = subprocess.run(packer, capture_output=True, text=True, timeout=TIME_LIMIT)
        self.assertNotEqual(refused.returncode, 0, refused.stdout[-3000:])
        self.assertIn(f"zorva-pack: {warning}", refused.stderr)

    def test_a_script_that_does_not_compile_is_refused_by_the_packer_with_its_file_and_line(self):
        line = self.edit(LOBBY, '    Sound.Play("Welcome")\n', '    Sound.Play("Welcome"\n') + 1
        output, log = self.failed_tour("lobby")
        for text in (output, log):
            self.assertIn("zorva-pack: Assets/ResourcesData/LuaScript/Screens/Lobby/LobbyWindow.lua does not compile, so "
                          f"the client can't run it: LuaScript/Screens/Lobby/LobbyWindow.lua:{line}: ')' expected", text)
            self.assertNotIn("Playing the tour", text)

    def test_what_one_language_lacks_of_another_fails_the_tour_naming_the_file_and_the_key(self):
        texts = "Assets/ResourcesData/GameData/language_F/{}/Lobby.txt"
        cases = {
            "a key that one language lacks":
                ("zh-CN", "harvest,[&1&] 天共采集了 [&0&] 份蜂蜜\n", "", f'{texts.format("zh-CN")}: no key "harvest"'),
            "the comma lost after a key whose text holds one":
                ("en", "welcome,", "welcome ", f'{texts.format("en")}: line 3: no comma after the key "welcome"'),
        }
        for what, (language, old, new, warning) in cases.items():
            with self.subTest(what):
                self.setUp()
                self.edit(f"content/{texts.format(language)}", old, new)
                output, log = self.failed_tour("lobby")
                for text in (output, log):
                    self.assertIn(f"\nwarning: {warning}", text)
                    summary = text[text.index("The tour logged "):]
                    self.assertRegex(summary, r"^The tour logged \d+ warnings?, which fail it")
                    self.assertIn(f"\n  warning from the packer: {warning}", summary)

if __name__ == "__main__":
    unittest.main()
