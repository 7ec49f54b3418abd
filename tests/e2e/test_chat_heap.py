"""Large chat lines beside the heap that a real game keeps from its start: they, and the player's own requests behind
them, come at the pace of the same lines with nothing kept. Compared within one run, and so run with nothing else on
the machine."""
import os
import re
import shutil
import types
from unittest import mock

from harness import IN_THE_LOBBY, SAMPLE, PushingProxy, SampleTest, is_sanitized, peak_of, watch_main_thread
from test_chat import (CHAT, HEARD, HISTORY, HONEST, QUEUE_LIMIT_MIB, ChatFixture, frame, said_with_records,
                       said_with_rows)

# Appended to the entry script. From the start, GAME_HEAP_MIB MiB of a game's records that the scripts keep. Once the
# chat window is open, the player asks the server's time and says a line, in turn, every 0.5 s until the chat shows
# "Later"; then, once each has its answer, it logs when "Later" came, the slowest answer, and every line of the chat,
# and makes "HeapDone".
WATCH_THE_PLAYER = """
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local ChatCommands = require "LuaScript/Net/ChatCommands.lua"
local Send = GameFrameWork.LuaManager.SimpleInstrSend
GAME_HEAP = {}
local heapMiB, index = tonumber(os.getenv("GAME_HEAP_MIB")), 0
while collectgarbage("count") < heapMiB * 1024 do
    for _ = 1, 10000 do
        index = index + 1
        GAME_HEAP[index] = {id = index, name = "Item " .. index, lvl = index % 90, tags = {"rare", "bee", index % 7}}
    end
end
local asked, slowest, answers, opened, later, done = {}, 0, 0, nil, nil, false
function PLAYER_ANSWERED(request)
    local at = asked[request]
    if not at then return end
    asked[request], answers = nil, answers + 1
    slowest = math.max(slowest, (DateTime.UtcNow - at).TotalMilliseconds)
end
local nextAsk, requests = 0, 0
Scheduler.EachFrame(function()
    local window, now = Engine.GameObject.Find("ChatWindow"), DateTime.UtcNow
    if not window or done then return end
    opened = opened or now
    local since = (now - opened).TotalMilliseconds
    local lines = ChatCommands.listener and ChatCommands.listener.lines or {}
    if not later then
        for _, line in ipairs(lines) do
            if line == "#[lightblue]Eve:#n Later" then later = since end
        end
    end
    if not later and since >= nextAsk then
        requests, nextAsk = requests + 1, nextAsk + 500
        asked[requests] = now
        if requests % 2 == 1 then Send(1, 2, {}, requests, false)
        else Send(5, 1, {text = "Ping " .. requests}, requests, false) end
    end
    if later and next(asked) == nil then
        done = true
        print(string.format("Later came after %d ms; the slowest of the player's %d answers took %d ms", later,
                            answers, slowest))
        for number, line in ipairs(lines) do print(string.format("The chat's line %d: %s", number, line)) end
        Engine.GameObject("HeapDone")
    end
end, {})
"""
# The sample's handlers of the server's time and of a said line, which tell the watch.
ANSWERED = {
    "LuaScript/Net/Account.lua": ("if time then clock:UpdateTime(time) end",
                                  "if time then clock:UpdateTime(time) end\n    PLAYER_ANSWERED(answer.clientData)"),
    "LuaScript/Net/ChatCommands.lua": ("commands:LuaRegisterHandler(SAY, function() end",
                                       "commands:LuaRegisterHandler(SAY, function(answer) "
                                       "PLAYER_ANSWERED(answer.clientData) end"),
}
STEPS = IN_THE_LOBBY + "0 click @LobbyWindow/Menu/Chat\n0 wait ChatWindow\n0 wait HeapDone\n0.5 quit\n"
# The heaps beside which the lines are played, and for how long a line comes every 2 s: by hand, 100,300,600 and 60.
HEAPS_MIB = tuple(int(mib) for mib in os.environ.get("ZORVA_GAME_HEAPS_MIB", "300").split(","))
TRICKLE_SECONDS = int(os.environ.get("ZORVA_GAME_HEAP_TRICKLE_SECONDS", "30"))


def lines_of_records(count, mib):
    texts = [f"Line {index} of {mib} MiB of records" for index in range(count)]
    return texts, [said_with_records(mib, text) for text in texts]


class GameHeapTest(SampleTest):
    def setUp(self):
        super().setUp()
        scripts = shutil.copytree(SAMPLE / "content", self.folder / "content") / "Assets/ResourcesData"
        entry = scripts / "LuaScript/GameLuaMain.lua"
        entry.write_text(entry.read_text() + WATCH_THE_PLAYER)
        for script, (handler, told) in ANSWERED.items():
            text = (scripts / script).read_text()
            self.assertIn(handler, text)
            (scripts / script).write_text(text.replace(handler, told))
        self.sample.pack(content=self.folder / "content")
        self.game_server_port = int(self.sample.game_server.address)

    def test_lines_beside_a_games_heap_come_at_the_pace_of_those_beside_none(self):
        # What the reads wait for once an answer has built more than the queue's limit is collector work in
        # proportion to what it built, not whole cycles over all that the game keeps: beside hundreds of MB, the lines
        # and the player's answers behind them come as they do beside nothing. A sanitizer makes the client many times
        # slower and keeps what is freed.
        if is_sanitized(self.sample.client):
            self.skipTest("A sanitizer makes the client many times slower, and holds on to freed memory")
        cases = {
            "5 lines of 1 MiB of records": lines_of_records(5, 1),
            "20 lines of 1 MiB of records": lines_of_records(20, 1),
            "5 lines of 4 MiB of records": lines_of_records(5, 4),
            f"a line of 512 KiB every 2 s for {TRICKLE_SECONDS} s": lines_of_records(TRICKLE_SECONDS // 2, 0.5) + (2,),
        }
        for case, (texts, burst, *pace) in cases.items():
            played = {mib: self.play_beside(case, mib, texts, burst, *pace) for mib in (0, *HEAPS_MIB)}
            for mib in HEAPS_MIB:
                with self.subTest(f"{case} beside {mib} MiB"):
                    (later, slowest, peak, end), (alone_later, alone_slowest, _, _) = played[mib], played[0]
                    self.assertLessEqual(later, 1.5 * alone_later + 2000)
                    self.assertLessEqual(slowest, 1.5 * alone_slowest + 2000)
                    self.assertLessEqual(peak, 1.5 * end)

    def play_beside(self, case, mib, texts, burst, pace=0):
        """The chat's lines, and the player's requests behind them, beside `mib` MiB of the game's own records. Gives
        when "Later" came after the chat opened, the slowest of the player's answers, in ms, and the client's highest
        and last resident size, in MiB."""
        later = frame(CHAT, HEARD, {"name": "Eve", "text": "Later"})
        with mock.patch.dict(os.environ, GAME_HEAP_MIB=str(mib)):
            played = self.play_chat_beside(burst + [later] if pace else b"".join(burst) + later, pace)
        log, peak, end = played
        came, answers, slowest = map(int, re.search(r"Later came after (\d+) ms; the slowest of the player's (\d+) "
                                                     r"answers took (\d+) ms", log).groups())
        lines = re.findall(r"^.*?The chat's line \d+: (.*)$", log, re.M)
        eve = [line for line in lines if line.startswith("#[lightblue]Eve:#n ")]
        self.assertEqual(eve, [f"#[lightblue]Eve:#n {text}" for text in texts + ["Later"]])
        pings = [int(number) for number in re.findall(r"Ping (\d+)$", "\n".join(lines), re.M)]
        self.assertEqual(pings, sorted(pings))
        self.assertGreater(answers, 0)
        print(f"{case} beside {mib} MiB: Later after {came} ms, the slowest of {answers} answers {slowest} "
              f"ms, peak {peak} MiB, {end} MiB at the end", flush=True)
        return came, slowest, peak, end

    def play_chat_beside(self, burst, pace):
        proxy = PushingProxy(self, self.game_server_port, burst, after=(CHAT, HISTORY), pace=pace)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)
        client = self.start(STEPS, fixed_step=False)
        peak, watch = peak_of(client)
        samples, samples_watch = watch_main_thread(client)
        log = self.finish(client)
        watch.join()
        samples_watch.join()
        self.assertEqual((proxy.connections, log.count("CONNECTED SUCCESS")), (1, 1))
        # What it held at the end: the most of its last second, which its quit may already have begun to give back.
        self.assertTrue(samples)
        return log, peak[0], max(resident for _, _, resident in samples[-5:])


# Appended to the entry script: the chat's handler of a line keeps the data of CHAT_KEEPS lines, the last ones, or of
# every line for -1.
KEEP_THE_LINES = """
local keeps = tonumber(os.getenv("CHAT_KEEPS"))
local kept = {}
function KEEP_LINE(data)
    if keeps == 0 then return end
    table.insert(kept, data)
    if keeps > 0 and #kept > keeps then table.remove(kept, 1) end
end
"""
HANDLER = "commands:LuaRegisterHandler(HEARD, function(answer)"


def said_with_objects(mib, text):
    """A line whose text the chat shows, beside `mib` MiB of empty objects, `[{},{},…]`, that it does not."""
    objects = "[" + ",".join(["{}"] * ((mib << 20) // 3)) + "]"
    return frame(CHAT, HEARD, f'{{"name":"Eve","text":"{text}","objects":{objects}}}'.encode())


class KeptLinesTest(ChatFixture):
    def change(self, assets):
        entry, chat = assets / "LuaScript/GameLuaMain.lua", assets / "LuaScript/Net/ChatCommands.lua"
        entry.write_text(entry.read_text() + KEEP_THE_LINES)
        self.assertIn(HANDLER, chat.read_text())
        chat.write_text(chat.read_text().replace(HANDLER, HANDLER + " KEEP_LINE(answer.serverData)"))

    def test_lines_that_the_scripts_keep_come_at_the_pace_of_those_they_let_go_of(self):
        # What a line kept by the chat built goes on counting only until the collector has done work in proportion to
        # it, as for one let go of, not until cycles over all that the chat keeps have ended.
        if is_sanitized(self.sample.client):
            self.skipTest("A sanitizer makes the client many times slower, and holds on to freed memory")
        later = frame(CHAT, HEARD, {"name": "Eve", "text": "Later"})
        rows8 = [f"Line {index} of 8 MiB of rows" for index in range(12)]
        objects = [f"Line {index} of 8 MiB of objects" for index in range(8)]
        smalls = [[f"Small {index}.{small}" for small in range(500)] for index in range(8)]
        rows4 = [f"Line {index} of 4 MiB of rows" for index in range(20)]
        cases = {
            "12 lines of 8 MiB of rows": (b"".join(said_with_rows(8, text) for text in rows8), rows8, -1),
            "8 lines of 8 MiB of objects, each with 500 small lines after it": (
                b"".join(said_with_objects(8, text) + b"".join(frame(CHAT, HEARD, {"name": "Eve", "text": small})
                                                               for small in after)
                         for text, after in zip(objects, smalls)),
                [line for text, after in zip(objects, smalls) for line in [text, *after]], -1),
            "20 lines of 4 MiB of rows, the last 5 kept": (b"".join(said_with_rows(4, text) for text in rows4), rows4, 5),
        }
        for case, (burst, texts, keeps) in cases.items():
            played = {}
            for kept in (0, keeps):
                with self.subTest(f"{case}, {kept or 'none'} kept"), mock.patch.dict(os.environ, CHAT_KEEPS=str(kept)):
                    played[kept] = self.play_chat(burst + later, len(HONEST) + len(texts) + 1, peak_mib=4096)
                    self.assertHistoryThen(played[kept].lines, HONEST,
                                           [f"#[lightblue]Eve:#n {text}" for text in texts + ["Later"]])
                    print(f"{case}, {kept or 'none'} kept: all shown in {played[kept].filled} ms, peak "
                          f"{played[kept].peak} MiB, {played[kept].end:.0f} MiB at the end", flush=True)
            if len(played) == 2:
                with self.subTest(case):
                    self.assertLessEqual(played[keeps].filled, 1.5 * played[0].filled + 2000)
                    self.assertLessEqual(played[keeps].peak, 1.5 * played[keeps].end + QUEUE_LIMIT_MIB)
