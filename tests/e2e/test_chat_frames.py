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
        # runs alone: with other work on the machine, the longest of thirty frames says more of that work than of the
        # client's.
        mib, counts = (2, (1, 3)) if is_sanitized(self.sample.client) else (16, (1, 12, 30))
        played = self.play_lines(mib, counts)
        one = played.get(1)
        for count in counts[1:]:
            if one and one.peak is not None and count in played:
                with self.subTest(f"{count} lines against one"):
                    self.assertLessEqual(played[count].peak, 1.25 * (one.peak + QUEUE_LIMIT_MIB))
                    self.assertLessEqual(played[count].busiest, 1.25 * one.busiest)

    def test_deep_lines_one_after_another_take_the_memory_of_one(self):
        # Each line of 8 MiB holds rows nested 30 deep, which build some 350 MB of tables. What the last built is freed
        # before the next large one is read, so twelve in a row peak near one alone.
        if is_sanitized(self.sample.client):
            self.skipTest("A sanitizer keeps what is freed")
        played = self.play_lines(8, (1, 12), depth=30)
        if len(played) == 2:
            self.assertLessEqual(played[12].peak, 1.25 * (played[1].peak + QUEUE_LIMIT_MIB))

    def play_lines(self, mib, counts, depth=1):
        """For each of `counts`, that many lines of `mib` MiB of rows `depth` deep and a line after them."""
        later = frame(CHAT, HEARD, {"name": "Eve", "text": "Later"})
        played = {}
        for count in counts:
            with self.subTest(f"{count} lines of {mib} MiB of rows {depth} deep, then a line"):
                texts = [f"Line {index} of {mib} MiB" for index in range(count)]
                burst = b"".join(said_with_rows(mib, text, depth) for text in texts) + later
                played[count] = self.play_chat(burst, len(HONEST) + count + 1, peak_mib=4096)
                self.assertHistoryThen(played[count].lines, HONEST,
                                       [f"#[lightblue]Eve:#n {text}" for text in texts + ["Later"]])
                print(f"{count} x {mib} MiB, {depth} deep: peak {played[count].peak} MiB, longest frame "
                      f"{played[count].longest} ms ({played[count].busiest} ms of the processor's), "
                      f"all shown in {played[count].filled} ms", flush=True)
        return played
