// The generation commands of the main window: 开始起名 for every mode, the pages' own generate
// buttons, pause and continue, the three exports, the waiting window and the progress shown in
// the status bar. It owns the worker thread; the job itself runs in the core and reaches the
// window only through a QtGenerationWindow, which lives as long as its job.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "generate/character_settings.hpp"
#include "generate/generation_window.hpp"
#include "generate/generation_worker.hpp"

class QAction;
class QLabel;
class QMenu;
class QModelIndex;
class QPoint;
class QPushButton;
class QTableView;

namespace qinghe {

class ClassicPage;
class CombinationPage;
class EnglishController;
class EnglishPage;
class GenerationHost;
class HighScorePage;
class NicknamePage;
class PoetryController;
class PoetryPage;
class QtGenerationWindow;
class SuperAuspiciousPage;
class WaitingWindow;

// The pages the commands drive.
struct GenerationPages {
    HighScorePage* highScore = nullptr;
    PoetryPage* poetry = nullptr;
    CombinationPage* combination = nullptr;
    NicknamePage* nickname = nullptr;
    EnglishPage* english = nullptr;
    SuperAuspiciousPage* superAuspicious = nullptr;
    ClassicPage* classic = nullptr;
};

// The caption of the pause buttons while a job may run (继续 while it is paused).
inline QString pauseCaption() { return QStringLiteral("暂停"); }

class GenerationController : public QObject {
    Q_OBJECT

public:
    GenerationController(GenerationHost& host, GenerationPages pages, QObject* parent = nullptr);
    ~GenerationController() override;

    // 开始起名 on the mode-selection page, for the mode chosen there.
    void startRequested(GenerationMode mode);
    // Starts a job of the mode on the worker thread, stopping the one that runs first.
    void startJob(GenerationMode mode);
    // Stops a running or paused job at once (a new surname, the end of the program). What the
    // job would have reset at its end is reset here: the waiting window closes and mode
    // selection is possible again.
    void terminate();
    bool jobRunning() const { return worker_.running(); }
    // The window side of the job that runs or has not been released yet (tests look at it).
    QtGenerationWindow* currentWindow() const;

    // The pause buttons of the high-score and super-auspicious pages, toggled by their caption.
    void togglePause(QPushButton* pauseButton, QPushButton* exportButton);
    // The export buttons.
    void exportHighScore();
    void exportSuperAuspicious();
    void exportClassic();

    // The folder the export files go to (data/ beside the program, or the user's data folder
    // when that one cannot be written).
    QString exportFolder() const;

    // True when the list of the high-score or super-auspicious page was made from the inputs the
    // window holds now (surname, sex, name length, generation character, 用字设置): 开始起名 then
    // only shows the page. False for the other modes and before any start.
    bool listMatchesInputs(GenerationMode mode) const;

    // The poet and poem lists, the preview and the grid of the poetry page.
    PoetryController& poetry() { return *poetry_; }
    // The page 起英文名: its search and the voice that says its names.
    EnglishController& english() { return *english_; }

    // The dialog 用字设置, modal; its settings hold for the jobs started afterwards.
    void openCharacterSettings();

    // The menu of a result list's row (收藏, 复制名字, 查看详细解释) and its three commands.
    QMenu* resultMenu() const { return resultMenu_; }
    void saveName(ResultList list, const QModelIndex& index);
    void copyName(ResultList list, const QModelIndex& index);

signals:
    // A name of a result list was double-clicked: the row, and the surname the list was generated
    // with and the given name after it (GBK). The surname box may hold another surname by now.
    // source says where a name of the poetry list comes from (出自《关雎》), else it is empty.
    void nameChosen(const NameListRow& row, const std::string& surname, const std::string& given,
                    const QString& source);
    // 收藏 on a name of a result list: it goes to 起名记录 without its report being opened.
    void nameSaved(const NameListRow& row, const std::string& surname, const std::string& given);
    // 用字设置 was confirmed: the settings may have changed.
    void characterSettingsChanged();

private:
    QTableView* listView(ResultList list) const;
    // The row of a result list at a view's index, and the surname and given name it was made
    // of; false when the index holds no name of the list's last job.
    bool rowAt(ResultList list, const QModelIndex& index, NameListRow& row, std::string& surname,
               std::string& given) const;
    void chooseName(ResultList list, const QModelIndex& index);
    void showResultMenu(ResultList list, const QPoint& at);
    void clearList(ResultList list);
    void exportList(QTableView* list, const char* fileName);
    void setControl(JobControlId control, bool enabled);
    void showProgress(size_t done, size_t total);
    GenerationInputs takeInputs() const;
    // UI thread, once the job's last update is applied: joins the worker and releases the
    // job's window.
    void jobEnded(QtGenerationWindow* window);
    void jobFailed(const QString& what);

    GenerationHost& host_;
    GenerationPages pages_;
    PoetryController* poetry_;
    EnglishController* english_;
    GenerationWorker worker_;
    WaitingWindow* waiting_;
    QLabel* progressLabel_;
    QLabel* keptOutLabel_;  // 已按用字设置排除 N 个字
    QMenu* resultMenu_;
    QAction* saveAction_;
    QAction* copyAction_;
    QAction* detailsAction_;
    // The list and the row the menu was opened on.
    ResultList menuList_ = ResultList::HighScore;
    QPersistentModelIndex menuIndex_;
    QPointer<QtGenerationWindow> current_;
    // What a job reads from the first page, as the start of a page's list compares it.
    struct StartKey {
        std::string surname, sex, nameLength, generationChar;
        CharacterSettings characters;
        bool operator==(const StartKey&) const = default;
    };
    StartKey currentKey() const;
    std::map<GenerationMode, StartKey> lastStart_;
    // The surname each result list was last generated with.
    std::map<ResultList, std::string> listSurnames_;
};

}  // namespace qinghe
