#pragma once

#include <string>

#include "engine/audio/SoundBank.h"
#include "tests/support/Folders.h"

namespace zorva::testing {

/// The value of every sample of "tone.wav".
inline constexpr int16_t ToneLevel = 8000;

/// The bytes of a bank with these events, whose one sound "tone.wav" lasts a tenth of a second.
inline std::string ToneBank(std::string_view events) {
    constexpr int32_t sampleRate = 44100;
    constexpr int32_t byteCount = sampleRate / 10 * 2;
    std::string wave;
    const auto append = [&](auto... numbers) {
        (wave.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    wave += "RIFF";
    append(36 + byteCount);
    wave += "WAVEfmt ";
    append(16, /*PCM*/ int16_t{1}, /*mono*/ int16_t{1}, sampleRate, sampleRate * 2, int16_t{2}, /*bits*/ int16_t{16});
    wave += "data";
    append(byteCount);
    for (int written = 0; written < byteCount; written += 2) append(ToneLevel);

    const TempFolder folder;
    folder.Write("tone.wav", wave);
    folder.Write(engine::SoundBank::EventsFile, events);
    return std::string(AsText(engine::SoundBank::Pack(folder.Path())));
}

}  // namespace zorva::testing
