"""Makes short bell-like sounds, and banks of them (docs/platform.md)."""
import io
import json
import math
import struct
import wave
import zlib

from kit import files

RATE = 22050


def notes(semitones, spacing=0.08, ring=0.3):
    """A WAV file of these notes, counted from the A of 440 Hz, `spacing` seconds apart."""
    samples = [0.0] * int(RATE * (spacing * (len(semitones) - 1) + ring) + 1)
    for index, semitone in enumerate(semitones):
        step = math.tau * 440 * 2 ** (semitone / 12) / RATE
        for age in range(int(RATE * ring)):
            loudness = min(age / 60, 1) * (1 - age / (RATE * ring)) ** 3
            samples[int(RATE * spacing * index) + age] += loudness * (math.sin(step * age) + math.sin(step * 2 * age) / 4)
    gain = 12000 / max(map(abs, samples))
    file = io.BytesIO()
    with wave.open(file, "wb") as output:
        output.setparams((1, 2, RATE, 0, "NONE", ""))
        output.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
    return file.getvalue()


def _count(number):
    return bytes([number]) if number < 128 else bytes([number & 127 | 128]) + _count(number >> 7)


def _block(data):
    return _count(len(data)) + data


def save_bank(name, sounds):
    """`sounds` has a WAV file for each event. Scripts call `Sound.Load(name)`, then `Sound.Play(event)`."""
    content = {f"{event}.wav": sound for event, sound in sounds.items()}
    content["events.json"] = json.dumps({event: {"sound": f"{event}.wav"} for event in sounds}).encode()
    body = _block(name.encode()) + _count(len(content))
    body += b"".join(_block(path.encode()) + _block(data) for path, data in sorted(content.items()))
    bundle = b"ZBND" + struct.pack("<IQI", 1, len(body), zlib.crc32(body)) + body
    files.write(f"CustomDatas/Audio/GeneratedSoundBanks/Android/{name}.bnk", bundle)
