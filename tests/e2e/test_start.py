"""From the package to the lobby: first start, update, repair, and servers that go away."""
import http.server
import json
import os
import re
import shutil
import signal
import threading
import time
import types
from pathlib import Path

from harness import (IN_THE_LOBBY, SAMPLE, PushingProxy, SampleTest, frame, is_sanitized, patient, peak_of, pixel,
                     watch_main_thread)

ASSETS = "Assets/ResourcesData"
UNPACKED = "lzma解压成功"
# Appended to the entry script: logs what the start-up window shows.
WATCH_THE_BAR = """
local function TextOf(path) return Engine.GameObject.Find(path):GetComponent(Engine.Text).text end
local function Watch()
    if not Engine.GameObject.Find("ProgressBar") then return end
    print(TextOf("ProgressBar/Status") .. " " .. TextOf("ProgressBar/Percent"))
    Engine.Tweens.DelayedCall(0.1, Watch)
end
Watch()
"""


def busiest(samples, seconds, since):
    """The largest share of `seconds` in which the main thread was busy, in the samples from `since` on."""
    samples = [sample for sample in samples if sample[0] >= since]
    shares = []
    for index, (begun, used, _) in enumerate(samples):
        if later := next((each for each in samples[index + 1:] if each[0] - begun >= seconds), None):
            shares.append((later[1] - used) / (later[0] - begun))
    return max(shares, default=0)


# Appended to the entry script: the tables of a large game's data, which the scripts keep.
KEEP_TABLES = """
GameLuaCommand(77):LuaRegisterHandler(77, function() print("A push is handed out at " .. DateTime.UtcNow.Ticks) end,
                                      "Pushes")
KEPT = {}
for row = 1, 3800 do
    KEPT[row] = {}
    for index = 1, 1000 do KEPT[row][index] = {} end
end
"""


def append(file, text):
    file.write_text(file.read_text() + text)


class StartTest(SampleTest):
    def start_statistics_endpoint(self):
        posts = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers["Content-Length"])).decode()
                posts.append((self.request_version, json.loads(body.split("&info=")[-1])))
                self.send_response_only(200)
                self.end_headers()

        server = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), Handler))
        threading.Thread(target=server.serve_forever).start()
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}/log/", posts

    def test_a_cold_start_unpacks_scrambled_scripts_and_reports_six_milestones(self):
        url, posts = self.start_statistics_endpoint()
        self.assertIn(UNPACKED, self.play(IN_THE_LOBBY + "0 wait-gone FlyWord", "--statistics-url", url))

        self.assertEqual({version for version, _ in posts}, {"HTTP/1.0"})
        self.assertEqual([(record["progress"], record["name"]) for _, record in posts if "progress" in record],
                         [("0", "启动初始化"), ("0", "启动初始化-加载manifest资源"), ("0", "启动初始化"), ("1", "初始化Lua"),
                          ("2", "初始化语言以及其他必要信息"), ("3", "执行Lua业务流程")])
        stored = b"".join(file.read_bytes() for file in self.sample.storage.rglob("*.assetbundles"))
        self.assertIn(b"GameLuaMain", stored)
        self.assertNotIn(b"function main()", stored)

        self.assertNotIn(UNPACKED, self.play(IN_THE_LOBBY))

    def test_an_update_changes_the_lobbys_script_and_a_picture(self):
        content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        append(content / ASSETS / "LuaScript/GameLuaMain.lua", WATCH_THE_BAR)
        self.sample.pack(content=content)

        lobby = content / ASSETS / "LuaScript/Screens/Lobby/LobbyWindow.lua"
        lobby.write_text('print("The new lobby")\n' + lobby.read_text())
        shutil.copyfile(content / "Resources/UI/Style/Pill.png", content / ASSETS / "UI/Lobby_A/Home.png")  # All white.
        self.sample.pack("--version", "1.0.1", content=content, out=self.folder / "update")
        shutil.copytree(self.folder / "update/server", self.folder / "server", dirs_exist_ok=True)

        log = self.play(IN_THE_LOBBY + "0 screenshot lobby.png")
        shown = [int(percent) for percent in re.findall(r"Downloading an update (\d+)%", log)]
        self.assertEqual(shown[1:], sorted(shown[1:]))
        self.assertGreater(len(set(shown)), 5)
        self.assertEqual(shown[-1], 100)
        self.assertIn("The new lobby", log)
        self.assertEqual(pixel(self.folder / "lobby.png", 0.5, 0.5), (255, 255, 255))

    def test_with_the_resource_server_down_there_is_an_alert_and_a_later_start_works(self):
        self.sample.resource_server.stop()
        log = self.play("0 wait GameAlert\n0.2 click @GameAlert/Shade/Frame/Confirm\n0.2 wait-gone GameAlert\n"
                        "0 wait GameAlert", expected=["VersionTime.txt"])
        self.assertEqual(log.count("No version check"), 2)
        self.assertNotIn("CONNECTING", log)

        self.sample.start_resource_server()
        self.play(IN_THE_LOBBY)

    def test_the_repair_button_starts_the_program_again_which_unpacks_afresh(self):
        server = self.sample.resource_server.process
        server.send_signal(signal.SIGSTOP)  # Holds the client in its start-up window.
        self.addCleanup(server.send_signal, signal.SIGCONT)
        client = self.start("0 screenshot begun.png\n0 wait GameStartContent/Tip\n0 click @GameStartContent/Repair\n"
                            "0 wait GameAlert\n0.2 click @GameAlert/Shade/Frame/Confirm\n0.2 wait Nothing")
        self.await_screenshot(client, "begun.png")
        self.sample.replay_command(patient(IN_THE_LOBBY))  # For the second run of the program.
        stray = self.sample.storage / "ABAsset/stray"
        stray.touch()
        server.send_signal(signal.SIGCONT)

        _, after = self.finish(client).split("DllUpdateRestartGame")
        self.assertIn(UNPACKED, after)
        self.assertFalse(stray.exists() or (self.sample.storage / "FixGame.txt").exists())

    def test_the_sample_logs_in_again_when_the_game_server_is_back(self):
        client = self.start(IN_THE_LOBBY + "0 screenshot online.png\n0 wait WaitingPanel\n2.5 screenshot offline.png\n"
                            "2.5 wait-gone WaitingPanel\n0 wait FlyWord\n")
        self.await_screenshot(client, "online.png")
        port = self.sample.game_server.address
        self.sample.game_server.stop()
        self.await_screenshot(client, "offline.png")
        self.sample.start_game_server(port)
        self.assertEqual(self.finish(client, expected=["Socket"]).count("【接收】【1_1】"), 2)

    def test_a_flood_of_pushes_far_past_the_queues_limit_is_taken_on_the_same_connection(self):
        proxy = PushingProxy(self, int(self.sample.game_server.address), frame(77, 77, b'{"x":1}') * 9_000)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)  # The real one still stops at the end.
        # The flood follows the answer to the log-in and counts some ten times the limit in the queue, so the client
        # stops reading and starts again over and over. The answer to the harvest's request comes behind it.
        steps = ("0 wait Layer_TIPS/FlyWord\n0 wait-gone Layer_TIPS/FlyWord\n0.2 click @LobbyWindow/Hive\n"
                 "0 wait Layer_TIPS/FlyWord\n")
        log = self.play(IN_THE_LOBBY + steps, "--max-queued-mib", "1")
        self.assertEqual(log.count("【接收】【1_1】"), 1)
        self.assertEqual(log.count("【接收】【1_3】"), 1)
        self.assertEqual(log.count("CONNECTED SUCCESS"), 1)
        self.assertEqual(proxy.connections, 1)

    def test_answers_that_decode_to_far_more_than_their_bytes_end_the_connection_and_the_sample_logs_in_again(self):
        # Each inflates to just under the 64 MiB that an answer may: a table of 22 million tables, which took 2 GB.
        count = ((64 << 20) - 80) // 3
        arrays, objects = b"[" + b"[]," * (count - 1) + b"[]]", b"[" + b"{}," * (count - 1) + b"{}]"
        relogin = "0 wait WaitingPanel\n0 wait-gone WaitingPanel\n0 wait FlyWord\n"
        # What is pushed, on how many connections and how long after the log-in, and whether in its place. A push that
        # follows the log-in comes once the lobby has shown, so that the waiting panel the steps wait for is the one of
        # the connection it ends, not one that came and went while the lobby was still loading.
        cases = [
            ("empty arrays", arrays, 1, 4, False),
            ("empty objects", objects, 1, 4, False),
            ("empty arrays on four connections, 4 s apart", arrays, 4, 4, False),
            ("empty arrays for the log-in", arrays, 1, 0, True),
        ]
        for name, payload, pushes, delay, replaces_login in cases:
            with self.subTest(name):
                push = frame(77, 77, payload)
                proxy = PushingProxy(self, int(self.sample.game_server.address), (lambda sn: push) if replaces_login else push,
                                     instead=replaces_login, connections=pushes, delay=delay)
                upstream, self.sample.game_server = self.sample.game_server, types.SimpleNamespace(address=proxy.port)
                steps = IN_THE_LOBBY + relogin * (0 if replaces_login else pushes)
                client = self.start(steps)
                peak, watch = peak_of(client)
                log = self.finish(client, expected=["Socket解析发送过来的数据包错误"])
                watch.join()
                self.sample.game_server = upstream
                if not peak[1]:
                    self.assertLess(peak[0], 400)
                self.assertEqual(log.count("【接收】【1_1】"), pushes + (0 if replaces_login else 1))
                self.assertEqual(proxy.connections, pushes + 1)
                errors = (self.folder / "error.log").read_text()
                self.assertIn("peer=127.0.0.1:", errors)
                self.assertIn("above the limit of", errors)

    def test_pushes_that_each_drop_many_tables_beside_many_kept_keep_the_connection_and_give_the_memory_back(self):
        if is_sanitized(self.sample.client):
            self.skipTest("A sanitizer makes the client many times slower, and holds on to freed memory")
        content = shutil.copytree(SAMPLE / "content", self.folder / "content")
        append(content / ASSETS / "LuaScript/GameLuaMain.lua", KEEP_TABLES)
        self.sample.pack(content=content)
        # Each push is some 600 compressed bytes, whose tables count 17 MB, and is let go of once handed out. Five a
        # second leave the queue some 0.7 s of the main thread's delays; fifteen, which keep the connection too, only
        # 0.25 s, which a busy machine exceeds.
        count, pushes, rate = 180_000, 80, 5
        push = frame(77, 77, b"[" + b"[]," * (count - 1) + b"[]]")
        proxy = PushingProxy(self, int(self.sample.game_server.address), [push] * pushes, pace=1 / rate)
        self.sample.game_server = types.SimpleNamespace(address=proxy.port)  # The real one still stops at the end.
        client = self.start(IN_THE_LOBBY + f"{pushes / rate + 14} quit\n", fixed_step=False)  # 30 frames a second.
        self.wall_clock = time.time() - time.monotonic()
        samples, watch = watch_main_thread(client)
        log = self.finish(client)
        watch.join()

        self.assertEqual(len(proxy.sent), pushes)
        self.assertEqual(log.count("【接收】【1_1】"), 1)
        self.assertEqual(proxy.connections, 1)
        first, last = proxy.sent[0], proxy.sent[-1]
        share = busiest(samples, 10, first)
        before = [resident for at, _, resident in samples if at < first][-1]
        back = next((at - last for at, _, resident in samples if at > last and resident < before + 32), None)
        # The client's clock counts ticks of 100 ns from the year 1.
        handed = [int(float(ticks)) / 1e7 - 62_135_596_800 for ticks in re.findall(r"A push is handed out at (\S+)", log)]
        self.assertEqual(len(handed), pushes)
        late = max(out - (sent + self.wall_clock) for out, sent in zip(handed, proxy.sent))
        print(f"The main thread's busiest 10 s: {share:.0%}; the latest push handed out {late:.1f} s after it came; the "
              f"memory back {back and round(back, 1)} s after the last", flush=True)
        # Each push is handed out at once: the collector takes the time that the tables it drops call for, where it
        # used to keep the main thread near a third busy by holding the pushes back for up to 10 s.
        self.assertLessEqual(late, 2)
        self.assertLessEqual(share, 0.7)
        self.assertIsNotNone(back)
        self.assertLessEqual(back, 10)

    def test_a_long_absence_makes_a_new_connection(self):
        log = self.play(IN_THE_LOBBY + "0 pause\n20 resume\n24 pause\n325 resume\n325 wait FlyWord")
        self.assertEqual(log.count("CONNECTED SUCCESS"), 2)
