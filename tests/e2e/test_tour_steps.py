"""Steps of an input file as a script writer gets them wrong, or right too early, in the sample."""
import types

from harness import IN_THE_LOBBY, TIME_LIMIT, PushingProxy, SampleTest

BATTLE, BEGIN = 2, 1


class TourStepsTest(SampleTest):
    def test_a_wait_names_the_first_part_of_its_path_that_is_missing_and_what_is_there(self):
        client = self.start(IN_THE_LOBBY + "0 click @LobbyWindow/Menu/Settings\n0 wait SettingsWindow\n"
                            "0 wait SettingsWindow/Frame/Languages 0.5\n", keep_limits=True)
        self.assertEqual(client.wait(TIME_LIMIT), 1)
        self.assertRegex((self.folder / "error.log").read_text(),
                         r'"SettingsWindow/Frame/Languages" is not active after 0.5 s of game time \(--fixed-step\), '
                         r'which took \d+ s of real time: "SettingsWindow" has no child "Frame"; '
                         r'its only child is "Shade"\n')

    def test_a_click_right_after_a_window_opens_waits_for_the_waiting_panel_to_go(self):
        # The battle's window asks the server for a ticket as it opens, and the panel that waits for the answer covers
        # it, here for a few seconds.
        proxy = PushingProxy(self, int(self.sample.game_server.address), [], after=(BATTLE, BEGIN), hold=3)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)
        self.play(IN_THE_LOBBY + "0 click @LobbyWindow/Menu/Battle\n0 wait Layer_LOADING/WaitingPanel\n"
                  "0.2 click @BattleWindow/Close\n0 wait-gone BattleWindow 10\n" + IN_THE_LOBBY + "0.5 quit\n",
                  keep_limits=True)
