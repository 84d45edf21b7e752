#include "generate/gui/local_voice.hpp"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace qinghe {
namespace {

// Words per minute; espeak-ng's own pace is 175, quick for a name heard for the first time.
constexpr int kWordsPerMinute = 140;

int collect(short* samples, int count, espeak_EVENT* events) {
    auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
    if (samples && count > 0) out->insert(out->end(), samples, samples + count);
    return 0;  // go on
}

// The engine, set up once for the process: its sample rate, or 0 when it could not start (no
// voice data). DONT_EXIT: without it the engine ends the whole program when its data is missing.
int engineRate() {
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0 || espeak_SetVoiceByName("en") != EE_OK) return 0;
        espeak_SetSynthCallback(collect);
        espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
        return r;
    }();
    return rate;
}

}  // namespace

SpokenAudio speakLocally(const std::string& utf8Text) {
    static std::mutex engine;
    std::lock_guard lock(engine);
    SpokenAudio audio;
    audio.sampleRate = engineRate();
    if (audio.sampleRate == 0 || utf8Text.empty()) return audio;
    if (espeak_Synth(utf8Text.c_str(), utf8Text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &audio.samples) != EE_OK)
        audio.samples.clear();
    return audio;
}

}  // namespace qinghe
