// NamePronouncer: says an English name aloud for the English-name page.
//
// Where a dictionary service is set up, it asks the service's search page for the name first
// (GET ADDRESS/s?wd=NAME) and plays the .mp3 the page links; the page must answer within a time
// limit (10 seconds), and everything happens while the window goes on. Without a service, or when
// the page holds no audio link, does not answer in time or its audio cannot be played, the
// program's own voice says the name. Nothing is ever said to the user about a voice that could
// not play: on a machine without a sound device speaking simply ends.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QAudioSink;
class QBuffer;
class QMediaPlayer;
class QNetworkAccessManager;
class QNetworkReply;

namespace qinghe {

// Where the dictionary's search page says the audio of a name is: the text after the first
// <a href="#" url=" up to the next ".mp3", with ".mp3" put back and taken relative to the page's
// own address. An empty address when the page has no such link.
QUrl dictionaryAudioAddress(const QByteArray& page, const QUrl& pageAddress);

class NamePronouncer : public QObject {
    Q_OBJECT

public:
    enum class Voice { Dictionary, Local };

    explicit NamePronouncer(QObject* parent = nullptr);
    ~NamePronouncer() override;

    // Starts saying the name; returns at once and ends with finished(). dictionaryAddress is the
    // service's address (http://host[:port][/path]), or empty for the local voice alone. A new
    // call ends the one before; an empty name says nothing.
    void pronounce(const QString& name, const QString& dictionaryAddress);
    // How long the service may take to answer, in milliseconds.
    void setDictionaryTimeout(int milliseconds) { timeout_.setInterval(milliseconds); }

signals:
    // A voice has been handed its audio: the service's .mp3 to the media player 媒体播放1, or
    // the local voice's samples to the sound device.
    void voiceStarted(NamePronouncer::Voice voice);
    // Speaking is over: played, or not possible.
    void finished();

private:
    enum class Stage { Idle, Fetching, Dictionary, Local };

    void pageArrived(QNetworkReply* reply);
    void playFromDictionary(const QUrl& audio);
    void dictionaryFailed();
    void playLocally();
    // Lets go of the fetch, the players and the local audio, without a signal.
    void stop();
    // Speaking is over: stop, then finished().
    void end();

    QNetworkAccessManager* network_;
    QTimer timeout_;
    QPointer<QNetworkReply> reply_;
    QMediaPlayer* 媒体播放1 = nullptr;  // made on first use: the media back end is not always there
    QAudioSink* sink_ = nullptr;
    QBuffer* samples_;
    QString name_;
    Stage stage_ = Stage::Idle;
};

}  // namespace qinghe
