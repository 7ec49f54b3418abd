"""The chat window against a game server that sends long histories, and lines that do not parse."""
import os
import re
import shutil
import types
from unittest import mock

from harness import IN_THE_LOBBY, SAMPLE, PushingProxy, SampleTest, frame

CHAT, HISTORY, HEARD = 5, 2, 100
# Appended to the entry script. Once the chat window's list holds the lines that the test awaits, it makes the object
# "ChatFilled". Once the window has closed, it logs how many lines the list held and the longest frame while it was
# open, and makes "ChatClosed".
WATCH_THE_CHAT = """
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local awaited, count, longest, last = tonumber(os.getenv("CHAT_AWAITED")), 0, 0, nil
Scheduler.EachFrame(function()
    local window, now = Engine.GameObject.Find("ChatWindow"), DateTime.UtcNow
    if window then
        if last then longest = math.max(longest, (now - last).TotalMilliseconds) end
        count = window:GetComponentInChildren(Zorva.UI.LuaUIScroller):GetNumberOfCells()
        if count >= awaited and not Engine.GameObject.Find("ChatFilled") then Engine.GameObject("ChatFilled") end
    elseif last then
        print(string.format("The chat held %d lines, and its longest frame took %d ms", count, longest))
        Engine.GameObject("ChatClosed")
    end
    last = window and now
end, {})
"""
CHAT_STEPS = ("0 click @LobbyWindow/Menu/Chat\n0 wait ChatWindow\n0 wait ChatFilled\n"
              "0.5 click @Frame/Close\n0 wait ChatClosed\n")
LONGEST_STALL_MS = 1000


def history(count):
    text = "#[teal]Scout:#n the {}th line of the hive's history"
    return {"result": 0, "lines": [{"name": "", "text": text.format(index)} for index in range(count)]}


def said(count):
    return b"".join(frame(CHAT, HEARD, {"name": "Eve", "text": f"My line {index}"}) for index in range(count))


class ChatTest(SampleTest):
    def setUp(self):
        super().setUp()
        content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        entry = content / "Assets/ResourcesData/LuaScript/GameLuaMain.lua"
        entry.write_text(entry.read_text() + WATCH_THE_CHAT)
        self.sample.pack(content=content)
        self.game_server_port = int(self.sample.game_server.address)

    def play_chat(self, burst, awaited, expected=(), **proxy):
        """Opens the chat behind a proxy that sends `burst` on the history's answer, and closes it once the list holds
        `awaited` lines. Gives the lines that it held and the longest frame while it was open."""
        proxy = PushingProxy(self, self.game_server_port, burst, after=(CHAT, HISTORY), **proxy)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)
        with mock.patch.dict(os.environ, CHAT_AWAITED=str(awaited)):
            log = self.play(IN_THE_LOBBY + CHAT_STEPS, expected=expected)
        count, longest = re.search(r"The chat held (\d+) lines, and its longest frame took (\d+) ms", log).groups()
        return int(count), int(longest)

    def test_long_histories_open_without_a_stall(self):
        cases = {
            "an answer of 20,000 lines": (lambda sn: frame(CHAT, HISTORY, history(20_000), sn), 20_000, True),
            "three pushes of 5,000 lines": (frame(CHAT, HISTORY, history(5_000)) * 3, 2 + 15_000, False),
            "20,000 lines, then 3,000 said one by one": (frame(CHAT, HISTORY, history(20_000)) + said(3_000),
                                                         2 + 20_000 + 3_000, False),
        }
        for case, (burst, awaited, instead) in cases.items():
            with self.subTest(case):
                count, longest = self.play_chat(burst, awaited, instead=instead)
                self.assertEqual(count, awaited)
                self.assertLess(longest, LONGEST_STALL_MS)

    def test_a_line_that_does_not_parse_is_left_out_and_the_chat_goes_on(self):
        burst = b"".join([
            frame(CHAT, HEARD, b'{"name":"Eve","text":"\\ud800 alone"}'),
            frame(CHAT, HISTORY, b'{"result":0,"lines":[{"name":"","text":"\\udfff"}]}'),
            frame(CHAT, HEARD, {"name": "Eve", "text": 7}),
            frame(CHAT, HISTORY, {"result": 0, "lines": [{"name": ""}, "text", {"name": "", "text": "Kept"}]}),
            frame(CHAT, HEARD, {"name": "Eve", "text": "Still here"}),
        ])
        count, _ = self.play_chat(burst, 2 + 2, expected=["ByteToCJson", "The chat leaves out"])
        self.assertEqual(count, 4)
        errors = (self.folder / "error.log").read_text()
        self.assertEqual(errors.count("ByteToCJson"), 2, errors)
        self.assertEqual(errors.count("The chat leaves out"), 5, errors)
