// The program's own English voice: espeak-ng speaks a text into memory, without a network and
// without touching the sound device, so that a name can be played at once on any machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

// Mono 16-bit samples at sampleRate per second.
struct SpokenAudio {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// The English voice saying the text (UTF-8), a little slower than its usual pace so that a name
// is easy to follow. Empty audio when the voice's data cannot be found. Any thread may call it;
// calls are taken one at a time, since the speech engine keeps its state in the process.
SpokenAudio speakLocally(const std::string& utf8Text);

}  // namespace qinghe
