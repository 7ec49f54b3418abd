"""Ten minutes of the sample's game time under seeded random input: no crash, no hang, no error."""
import random

from harness import IN_THE_LOBBY, SampleTest

GAME_SECONDS = 600


def random_steps(seed):
    """Presses, drags, back keys and pauses anywhere, from the lobby on. The last step is a screenshot."""
    dice, steps, time = random.Random(seed), [IN_THE_LOBBY], 0.0

    def place():
        return f"{dice.uniform(2, 98):.1f}%,{dice.uniform(2, 98):.1f}%"

    while time < GAME_SECONDS:
        time += dice.uniform(0.05, 0.8)
        action = dice.choices(["click", "press", "drag", "back", "pause"], [8, 2, 4, 1, 1])[0]
        if action == "click":
            steps.append(f"{time:.2f} click {place()}")
        elif action == "press":
            steps.append(f"{time:.2f} down {place()}")
            time += dice.uniform(0.3, 1.5)
            steps.append(f"{time:.2f} up {place()}")
        elif action == "drag":
            steps.append(f"{time:.2f} drag {place()} {place()} {dice.uniform(0.05, 0.6):.2f}")
        elif action == "back":
            steps.append(f"{time:.2f} key Escape")
        else:
            steps.append(f"{time:.2f} pause")
            time += dice.uniform(0.1, 2)
            steps.append(f"{time:.2f} resume")
    steps.append(f"{time + 1:.2f} screenshot end.png")
    return "\n".join(steps) + "\n"


class RandomInputTest(SampleTest):
    def test_ten_minutes_of_seeded_random_input_end_without_a_crash_or_a_hang(self):
        self.play(random_steps(seed=20), size="320x180")  # Small, as the frames are drawn in software.
        self.assertTrue((self.folder / "end.png").exists())
