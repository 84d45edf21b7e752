// Saying English names: the program's own voice, and a dictionary service that answers on
// 127.0.0.1 with or without an audio link, or not at all. These machines have no sound device:
// every pronunciation must still come to its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>

#include "dictionary_server.hpp"
#include "main_window_harness.hpp"
#include "generate/gui/local_voice.hpp"
#include "generate/gui/name_pronouncer.hpp"

namespace qinghe {
namespace {

using testing::waitFor;

using Voice = NamePronouncer::Voice;

TEST(LocalVoice, SaysOliver) {
    const SpokenAudio audio = speakLocally("Oliver");
    ASSERT_GT(audio.sampleRate, 0);
    // Three syllables take a good part of a second.
    EXPECT_GT(audio.samples.size(), static_cast<size_t>(audio.sampleRate / 4));
    EXPECT_TRUE(std::any_of(audio.samples.begin(), audio.samples.end(), [](int16_t s) { return s > 1000; }));
}

TEST(NamePronouncer, TakesTheDictionaryAudioOrFallsBackToItsOwnVoice) {
    const struct {
        const char* what;
        const char* page;     // nullptr: no service configured
        bool silent;
        const char* audio;    // what the media player is handed ("" nothing)
        std::vector<Voice> voices;
    } cases[] = {
        {"no service", nullptr, false, "", {Voice::Local}},
        // The page's link is handed to the player; the test server's answer is no MP3, so the
        // local voice takes over.
        {"absolute link", "<p>Oliver</p><a href=\"#\" url=\"{server}/audio/oliver.mp3\">读</a>", false,
         "/audio/oliver.mp3", {Voice::Dictionary, Voice::Local}},
        {"first of two relative links", "<a href=\"#\" url=\"/voice/o.mp3\">读</a><a href=\"#\" url=\"/x.mp3\">",
         false, "/voice/o.mp3", {Voice::Dictionary, Voice::Local}},
        {"no marker", "<a href=\"/audio/oliver.mp3\">读</a>", false, "", {Voice::Local}},
        {"marker without .mp3", "<a href=\"#\" url=\"/audio/oliver.ogg\">", false, "", {Voice::Local}},
        {"no answer", "", true, "", {Voice::Local}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::DictionaryServer server(c.page ? c.page : "", c.silent);
        NamePronouncer pronouncer;
        pronouncer.setDictionaryTimeout(500);
        std::vector<Voice> voices;
        bool finished = false;
        QObject::connect(&pronouncer, &NamePronouncer::voiceStarted, [&](Voice v) { voices.push_back(v); });
        QObject::connect(&pronouncer, &NamePronouncer::finished, [&] { finished = true; });

        pronouncer.pronounce(QStringLiteral("Oliver"), c.page ? server.address() : QString());
        if (c.page) {
            EXPECT_TRUE(voices.empty() && !finished);  // the call does not wait for the page
        }
        ASSERT_TRUE(waitFor([&] { return finished; }));

        EXPECT_EQ(voices, c.voices);
        if (c.page) {
            ASSERT_FALSE(server.requests.isEmpty());
            EXPECT_EQ(server.requests.front(), QStringLiteral("/s?wd=Oliver"));
        }
        auto* player = pronouncer.findChild<QMediaPlayer*>(QStringLiteral("媒体播放1"));
        const QString handed = player ? player->source().toString() : QString();
        EXPECT_EQ(handed, *c.audio ? server.address() + c.audio : QString()) << handed.toStdString();
    }
}

}  // namespace
}  // namespace qinghe
