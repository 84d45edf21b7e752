#include "generate/gui/name_pronouncer.hpp"

#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include "generate/gui/local_voice.hpp"

namespace qinghe {
namespace {

constexpr int kDictionaryTimeoutMs = 10000;

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// ADDRESS/s?wd=NAME; an invalid address when the setting is not a web address.
QUrl searchAddress(const QString& dictionary, const QString& name) {
    QUrl url(dictionary.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(url)) return {};
    QString path = url.path();
    while (path.endsWith('/')) path.chop(1);
    url.setPath(path + "/s");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("wd"), name);
    url.setQuery(query);
    return url;
}

// Whether the media back end can decode MP3 at all. Asked before a media player is made: Qt's
// GStreamer back end cannot even make one when GStreamer's plugins are missing.
bool canPlayMp3() {
    return QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3);
}

}  // namespace

QUrl dictionaryAudioAddress(const QByteArray& page, const QUrl& pageAddress) {
    static const QString marker = QStringLiteral("<a href=\"#\" url=\"");
    const QString text = QString::fromUtf8(page);
    const qsizetype at = text.indexOf(marker);
    if (at < 0) return {};
    const qsizetype start = at + marker.size();
    const qsizetype end = text.indexOf(QStringLiteral(".mp3"), start);
    const QString address = end < 0 ? QString() : text.mid(start, end - start).trimmed();
    if (address.isEmpty()) return {};
    const QUrl audio = pageAddress.resolved(QUrl(address + QStringLiteral(".mp3")));
    return isWebAddress(audio) ? audio : QUrl();
}

NamePronouncer::NamePronouncer(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), samples_(new QBuffer(this)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(kDictionaryTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        if (stage_ != Stage::Fetching) return;
        // The page took too long: it is not waited for any more.
        if (QNetworkReply* reply = reply_) {
            reply_ = nullptr;
            reply->abort();
        }
        playLocally();
    });
}

NamePronouncer::~NamePronouncer() { stop(); }

void NamePronouncer::pronounce(const QString& name, const QString& dictionaryAddress) {
    stop();
    name_ = name.trimmed();
    if (name_.isEmpty()) return;
    const QUrl search = searchAddress(dictionaryAddress, name_);
    if (search.isEmpty()) {
        playLocally();
        return;
    }
    stage_ = Stage::Fetching;
    QNetworkReply* reply = network_->get(QNetworkRequest(search));
    reply_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply == reply_) pageArrived(reply);
    });
    timeout_.start();
}

void NamePronouncer::pageArrived(QNetworkReply* reply) {
    timeout_.stop();
    reply_ = nullptr;
    const QUrl audio =
        reply->error() == QNetworkReply::NoError ? dictionaryAudioAddress(reply->readAll(), reply->url()) : QUrl();
    if (audio.isEmpty())
        playLocally();
    else
        playFromDictionary(audio);
}

void NamePronouncer::playFromDictionary(const QUrl& audio) {
    if (!媒体播放1) {
        if (!canPlayMp3()) {
            playLocally();
            return;
        }
        媒体播放1 = new QMediaPlayer(this);
        媒体播放1->setObjectName(QStringLiteral("媒体播放1"));
        媒体播放1->setAudioOutput(new QAudioOutput(媒体播放1));
        connect(媒体播放1, &QMediaPlayer::errorOccurred, this, [this] { dictionaryFailed(); });
        connect(媒体播放1, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (stage_ != Stage::Dictionary) return;
            if (status == QMediaPlayer::EndOfMedia) end();
            if (status == QMediaPlayer::InvalidMedia) dictionaryFailed();
        });
    }
    stage_ = Stage::Dictionary;
    媒体播放1->setSource(audio);
    emit voiceStarted(Voice::Dictionary);
    媒体播放1->play();
}

void NamePronouncer::dictionaryFailed() {
    // The player may report one failure several times; the first one hands over to the local
    // voice.
    if (stage_ != Stage::Dictionary) return;
    媒体播放1->stop();
    playLocally();
}

void NamePronouncer::playLocally() {
    stage_ = Stage::Local;
    const SpokenAudio audio = speakLocally(name_.toStdString());
    if (audio.samples.empty()) {
        end();
        return;
    }
    emit voiceStarted(Voice::Local);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {  // no sound device: nothing to play on
        end();
        return;
    }
    samples_->close();
    samples_->setData(reinterpret_cast<const char*>(audio.samples.data()),
                      static_cast<qsizetype>(audio.samples.size() * sizeof(int16_t)));
    samples_->open(QIODevice::ReadOnly);
    QAudioFormat format;
    format.setSampleRate(audio.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink* sink = new QAudioSink(device, format, this);
    sink_ = sink;
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (sink != sink_) return;
        // Idle: every sample has been played. Stopped with an error: the device failed.
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && sink->error() != QAudio::NoError))
            end();
    });
    sink->start(samples_);
    if (sink == sink_ && sink->state() == QAudio::StoppedState) end();
}

void NamePronouncer::stop() {
    timeout_.stop();
    stage_ = Stage::Idle;
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->abort();
    }
    if (媒体播放1) 媒体播放1->stop();
    if (QAudioSink* sink = sink_) {
        sink_ = nullptr;
        sink->stop();
        sink->deleteLater();
    }
}

void NamePronouncer::end() {
    if (stage_ == Stage::Idle) return;
    stop();
    emit finished();
}

}  // namespace qinghe
