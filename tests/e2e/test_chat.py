"""The chat window against a game server that sends long histories, and lines that do not parse."""
import collections
import functools
import json
import os
import re
import shutil
import types
from unittest import mock

from harness import IN_THE_LOBBY, SAMPLE, PushingProxy, SampleTest, frame, is_sanitized, peak_of, watch_main_thread

CHAT, HISTORY, HEARD = 5, 2, 100
# Appended to the entry script. Once the chat window's list holds the lines that the test awaits, or the window has been
# open for CHAT_PATIENCE seconds, it makes the object "ChatFilled". Once the window has closed, it logs how many lines the
# list held, the longest frame so far and the one that took most of the processor, how long the list took to fill, each
# line, and each frame that took 100 ms or more of the processor with the lines shown at its end, and makes
# "ChatClosed1" (the next time "ChatClosed2").
WATCH_THE_CHAT = """
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local ChatCommands = require "LuaScript/Net/ChatCommands.lua"
-- The lobby has not loaded these yet: with them, every handler of the client hears what is pushed.
require "LuaScript/Net/BattleCommands.lua"
require "LuaScript/Net/WorldCommands.lua"
local awaited, patience = tonumber(os.getenv("CHAT_AWAITED")), tonumber(os.getenv("CHAT_PATIENCE"))
local count, longest, last, opened, filled, lines, closes = 0, 0, nil, nil, nil, {}, 0
local busiest, lastClock, busy = 0, nil, {}
Scheduler.EachFrame(function()
    local window, now = Engine.GameObject.Find("ChatWindow"), DateTime.UtcNow
    if window then
        opened = opened or now
        count = window:GetComponentInChildren(Zorva.UI.LuaUIScroller):GetNumberOfCells()
        if last then
            local took = (os.clock() - lastClock) * 1000
            longest = math.max(longest, (now - last).TotalMilliseconds)
            busiest = math.max(busiest, took)
            if took >= 100 then table.insert(busy, string.format("%d ms at %d lines", took, count)) end
        end
        lines = ChatCommands.listener and ChatCommands.listener.lines or lines
        local done = count >= awaited or (now - opened).TotalSeconds > patience
        if done and not Engine.GameObject.Find("ChatFilled") then
            filled = filled or (now - opened).TotalMilliseconds
            Engine.GameObject("ChatFilled")
        end
    elseif last then
        closes = closes + 1
        print(string.format("The chat held %d lines, and its longest frame took %d ms, its busiest %d ms of the "
                            .. "processor's time; it was filled in %d ms", count, longest, busiest, filled or -1))
        for index = 1, count do print(string.format("The chat's line %d: %s", closes, lines[index])) end
        for _, frame in ipairs(busy) do print("The chat's busy frame: " .. frame) end
        busy = {}
        Engine.GameObject("ChatClosed" .. closes)
    end
    last, lastClock = window and now, window and os.clock()
end, {})
"""
# The window is opened again once, and must show the same lines.
CHAT_STEPS = ("0 click @LobbyWindow/Menu/Chat\n0 wait ChatWindow\n0 wait ChatFilled\n0.5 click @Frame/Close\n0 wait ChatClosed1\n"
              "0 click @LobbyWindow/Menu/Chat\n0 wait ChatWindow\n0.5 click @Frame/Close\n0 wait ChatClosed2\n")
LONGEST_STALL_MS = 1000
# Far longer than the longest history takes in any build, and far shorter than the steps' time limit.
PATIENCE_SECONDS = 400
HONEST = ("#[orange]Queen:", "#[teal]Scout:")  # The sample server's history.
PEAK_MIB = 512
QUEUE_LIMIT_MIB = 64  # The client's default.


def history_lines(count):
    return [f"#[teal]Scout:#n the {index}th line of the hive's history" for index in range(count)]


def history(count):
    return {"result": 0, "lines": [{"name": "", "text": text} for text in history_lines(count)]}


def said_lines(count):
    return [f"#[lightblue]Eve:#n My line {index}" for index in range(count)]


def said(count):
    return b"".join(frame(CHAT, HEARD, {"name": "Eve", "text": f"My line {index}"}) for index in range(count))


def said_with_records(mib, text=None):
    """A line that carries some `mib` MiB of JSON records beside its text, which the chat does not show. Small members
    make each byte build some eight bytes of tables: 8 MiB count more than the queue's limit of 64 MiB."""
    def record(index):
        return {"id": index, "name": f"R{index}", "x": index % 7, "y": index % 5, "z": index % 3, "w": 1}

    records = [record(index) for index in range(int(mib * (1 << 20)) // len(json.dumps(record(100_000))))]
    return frame(CHAT, HEARD, {"name": "Eve", "text": text or f"{mib} MiB of records", "records": records})


Played = collections.namedtuple("Played", "lines longest busiest filled peak end busy")


@functools.cache
def rows(mib, depth=1):
    """Some `mib` MiB of JSON rows of one number each, `[[0],[1],…,[999],[0],…]`, which compress to 109 KB for 16 MiB;
    with a `depth`, each number is that many lists deep."""
    text, count = [], 0
    while count < mib << 20:
        text.append("[" * depth + str(len(text) % 1000) + "]" * depth)
        count += len(text[-1]) + 1
    return "[" + ",".join(text) + "]"


def said_with_rows(mib, text, depth=1):
    """A line whose text the chat shows, beside `mib` MiB of rows that it does not."""
    return frame(CHAT, HEARD, f'{{"name":"Eve","text":"{text}","rows":{rows(mib, depth)}}}'.encode())


class ChatFixture(SampleTest):
    """The sample's client with the chat watched, behind a proxy of the game server."""
    def setUp(self):
        super().setUp()
        content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        entry = content / "Assets/ResourcesData/LuaScript/GameLuaMain.lua"
        entry.write_text(entry.read_text() + WATCH_THE_CHAT)
        self.change(content / "Assets/ResourcesData")
        self.sample.pack(content=content)
        self.game_server_port = int(self.sample.game_server.address)

    def change(self, assets):
        """Changes the copy of the content before it is packed."""

    def play_chat(self, burst, awaited, *options, expected=(), peak_mib=PEAK_MIB, **proxy):
        """Opens the chat behind a proxy that sends `burst` on the history's answer, and closes it once the list holds
        `awaited` lines. Gives the lines that it held, in their order, the longest frame while it was open by the clock
        and by the processor time that the client spent in it, how long the list took to fill, and the client's highest
        and last resident size (None under a sanitizer, which holds on to freed memory), and the frames that took 100 ms
        or more of the processor, with the lines shown at the end of each. The client keeps its one connection
        throughout, and its memory within `peak_mib`."""
        proxy = PushingProxy(self, self.game_server_port, burst, after=(CHAT, HISTORY), **proxy)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)
        with mock.patch.dict(os.environ, CHAT_AWAITED=str(awaited), CHAT_PATIENCE=str(PATIENCE_SECONDS)):
            client = self.start(IN_THE_LOBBY + CHAT_STEPS, *options)
            (peak, watch), (samples, samples_watch) = peak_of(client), watch_main_thread(client)
            log = self.finish(client, expected)
            watch.join()
            samples_watch.join()
        self.assertEqual((proxy.connections, log.count("CONNECTED SUCCESS")), (1, 1))
        if not peak[1]:
            self.assertLess(peak[0], peak_mib)
        held = re.findall(r"The chat held (\d+) lines, and its longest frame took (\d+) ms, its busiest (\d+) ms of the "
                          r"processor's time; it was filled in (-?\d+) ms", log)
        lines = [re.findall(rf"^.*?The chat's line {closes}: (.*)$", log, re.M) for closes in (1, 2)]
        self.assertEqual([int(count) for count, _, _, _ in held], [len(shown) for shown in lines])
        self.assertEqual(lines[1], lines[0], "The window opened again shows other lines")
        busy = [(int(took), int(shown)) for took, shown in
                re.findall(r"The chat's busy frame: (\d+) ms at (\d+) lines", log)]
        return Played(lines[0], int(held[-1][1]), int(held[-1][2]), int(held[0][3]), None if peak[1] else peak[0],
                      None if peak[1] or not samples else max(resident for _, _, resident in samples[-5:]), busy)

    def assertHistoryThen(self, lines, history, rest):
        """The lines begin as those of `history`, and then are `rest`."""
        self.assertEqual([line[:len(start)] for line, start in zip(lines, history)], list(history))
        self.assertEqual(lines[len(history):], rest)


class ChatTest(ChatFixture):
    def test_long_histories_open_without_a_stall_and_in_order(self):
        cases = {
            "an answer of 20,000 lines": (lambda sn: frame(CHAT, HISTORY, history(20_000), sn), (),
                                          history_lines(20_000), True),
            "three pushes of 5,000 lines": (frame(CHAT, HISTORY, history(5_000)) * 3, HONEST, history_lines(5_000) * 3,
                                            False),
            "20,000 lines, then 3,000 said one by one": (frame(CHAT, HISTORY, history(20_000)) + said(3_000), HONEST,
                                                         history_lines(20_000) + said_lines(3_000), False),
        }
        for case, (burst, first, rest, instead) in cases.items():
            with self.subTest(case):
                lines, longest = self.play_chat(burst, len(first) + len(rest), instead=instead)[:2]
                self.assertHistoryThen(lines, first, rest)
                self.assertLess(longest, LONGEST_STALL_MS)

    def test_what_passes_the_queues_limit_waits_and_is_all_shown_in_order(self):
        # Each answer counts for what its JSON builds besides its bytes: a line of 8 MiB of records alone passes the
        # limit of 64 MiB, and the line sent with it is read in the same chunk. The lines said one by one count three
        # times their limit; the chat shows some 700 a second, and a sanitizer makes that many times fewer, so there
        # they are a quarter as many under a quarter of the limit. The last of them comes a moment after the rest.
        count, limit = (15_000, 4) if is_sanitized(self.sample.client) else (60_000, 16)
        later = frame(CHAT, HEARD, {"name": "Eve", "text": "Later"})
        cases = {
            "8 MiB of records, then a line": ([said_with_records(8) + later], (),
                                              ["#[lightblue]Eve:#n 8 MiB of records"]),
            "16 MiB of records, then a line": ([said_with_records(16) + later], (),
                                               ["#[lightblue]Eve:#n 16 MiB of records"]),
            f"{count:,} lines at once under a limit of {limit} MiB, then one": (
                [said(count), later], ("--max-queued-mib", str(limit)), said_lines(count)),
        }
        for case, (burst, options, shown) in cases.items():
            with self.subTest(case):
                played = self.play_chat(burst, len(HONEST) + len(shown) + 1, *options, pace=0.5)
                lines, longest, filled, peak = played.lines, played.longest, played.filled, played.peak
                print(f"{case}: peak {peak} MiB, longest frame {longest} ms, all shown in {filled} ms", flush=True)
                self.assertHistoryThen(lines, HONEST, shown + ["#[lightblue]Eve:#n Later"])
                self.assertLess(longest, LONGEST_STALL_MS)

    def test_what_does_not_parse_is_left_out_and_the_chat_goes_on(self):
        undecodable = b'{"\\ud800":0}'
        others = [(1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (4, 1), (4, 2)]  # Every other handler of the client.
        burst = b"".join([
            frame(CHAT, HEARD, b'{"name":"Eve","text":"\\ud800 alone"}'),
            frame(CHAT, HISTORY, b'{"result":0,"lines":[{"name":"","text":"\\udfff"}]}'),
            frame(CHAT, HEARD, {"name": "Eve", "text": 7}),
            frame(CHAT, HISTORY, {"result": 0, "lines": [{"name": ""}, "text", {"name": "", "text": "Kept"}]}),
            *(frame(module, command, undecodable) for module, command in others),
            frame(1, 2, b'"noon"'),
            frame(CHAT, HEARD, {"name": "Eve", "text": "Still here"}),
        ])
        lines = self.play_chat(burst, 2 + 2, expected=["ByteToCJson", "leaves out"]).lines
        self.assertHistoryThen(lines, HONEST, ["Kept", "#[lightblue]Eve:#n Still here"])
        errors = (self.folder / "error.log").read_text()
        self.assertEqual(errors.count("ByteToCJson"), 2 + len(others), errors)
        self.assertEqual(errors.count("The chat leaves out"), 3, errors)
        self.assertEqual(errors.count("The client leaves out"), 2 + len(others) + 1, errors)
