"""Large chat lines one after another: compared with one alone in the same run, and so run with nothing else on the
machine."""
from harness import is_sanitized
from test_chat import CHAT, HEARD, HONEST, QUEUE_LIMIT_MIB, ChatFixture, frame, said_with_rows


class LargeLinesTest(ChatFixture):
    def test_large_lines_one_after_another_cost_what_one_costs(self):
        # A line of 16 MiB of rows is 109 KB on the wire and builds far more than the queue's limit of 64 MiB. Those
        # that follow it wait for its hand-out and for the collector to free what it built, so that many of them in a
        # row take no more memory than one and no longer frames; only the whole takes longer. A sanitizer makes the
        # client many times slower and keeps what is freed, so there the lines are smaller and fewer, and only their
        # order is checked. Frames are compared by the processor time that the client spent in them, and the test
        # runs alone. The longest of many frames is held to the longest of as many lines that each came alone, 3 s
        # apart: on a machine that other work shares, the longest of thirty frames says more of that work than one
        # frame does.
        mib, counts = (2, (1, 3)) if is_sanitized(self.sample.client) else (16, (1, 12, 30))
        played = self.play_lines(mib, counts)
        one = played.get(1)
        if not one or one.peak is None:
            return
        apart = self.play_lines(mib, counts[-1:], pace=3)[counts[-1]]
        for count in counts[1:]:
            if count in played:
                with self.subTest(f"{count} lines against one"):
                    alone = max((took for took, shown in apart.busy if shown <= len(HONEST) + count), default=0)
                    self.assertLessEqual(played[count].peak, 1.25 * (one.peak + QUEUE_LIMIT_MIB))
                    self.assertLessEqual(played[count].busiest, 1.25 * max(alone, one.busiest))

    def test_deep_lines_one_after_another_take_the_memory_of_one(self):
        # Each line of 8 MiB holds rows nested 30 deep, which build some 350 MB of tables. What the last built is freed
        # before the next large one is read, so twelve in a row peak near one alone.
        if is_sanitized(self.sample.client):
            self.skipTest("A sanitizer keeps what is freed")
        played = self.play_lines(8, (1, 12), depth=30)
        if len(played) == 2:
            self.assertLessEqual(played[12].peak, 1.25 * (played[1].peak + QUEUE_LIMIT_MIB))

    def play_lines(self, mib, counts, depth=1, pace=0):
        """For each of `counts`, that many lines of `mib` MiB of rows `depth` deep and a line after them; with a
        `pace`, each that many seconds after the one before."""
        later = frame(CHAT, HEARD, {"name": "Eve", "text": "Later"})
        played = {}
        for count in counts:
            with self.subTest(f"{count} lines of {mib} MiB of rows {depth} deep, {pace} s apart, then a line"):
                texts = [f"Line {index} of {mib} MiB" for index in range(count)]
                lines = [said_with_rows(mib, text, depth) for text in texts] + [later]
                burst = lines if pace else b"".join(lines)
                played[count] = self.play_chat(burst, len(HONEST) + count + 1, peak_mib=4096, pace=pace)
                self.assertHistoryThen(played[count].lines, HONEST,
                                       [f"#[lightblue]Eve:#n {text}" for text in texts + ["Later"]])
                print(f"{count} x {mib} MiB, {depth} deep, {pace} s apart: peak {played[count].peak} MiB, longest "
                      f"frame {played[count].longest} ms ({played[count].busiest} ms of the processor's), all shown "
                      f"in {played[count].filled} ms", flush=True)
        return played
