#include "generate/gui/generation_controller.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <optional>

#include "analysis/text_helpers.hpp"
#include "generate/generation_job.hpp"
#include "generate/gui/character_settings_dialog.hpp"
#include "generate/gui/english_controller.hpp"
#include "generate/gui/english_page.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/gui/list_export.hpp"
#include "generate/gui/poetry_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "generate/gui/qt_generation_window.hpp"
#include "generate/gui/result_pages.hpp"
#include "generate/gui/waiting_window.hpp"
#include "generate/name_list_export.hpp"
#include "gui/data_folder.hpp"
#include "gui/message_box.hpp"
#include "gui/name_list_model.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace qinghe {
namespace {

const QString kContinue = QString::fromUtf8("继续");

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The result list a mode fills, if any.
std::optional<ResultList> resultListOf(GenerationMode mode) {
    switch (mode) {
        case GenerationMode::HighScore: return ResultList::HighScore;
        case GenerationMode::SuperAuspicious: return ResultList::SuperAuspicious;
        case GenerationMode::Poetry: return ResultList::Poetry;
        case GenerationMode::Combination: return ResultList::Combination;
        case GenerationMode::Nickname: return ResultList::Nickname;
        case GenerationMode::Classic:
        case GenerationMode::English: break;
    }
    return std::nullopt;
}

MainPage mainPageOf(GenerationPage page) {
    switch (page) {
        case GenerationPage::HighScore: return PageHighScore;
        case GenerationPage::Poetry: return PagePoetry;
        case GenerationPage::SuperAuspicious: return PageSuperAuspicious;
        case GenerationPage::Classic: return PageClassic;
    }
    return PageModeSelection;
}

}  // namespace

GenerationController::GenerationController(GenerationHost& host, GenerationPages pages, QObject* parent)
    : QObject(parent),
      host_(host),
      pages_(pages),
      poetry_(new PoetryController(host, *pages.poetry, this)),
      english_(new EnglishController(host, *pages.english, [this] { startJob(GenerationMode::English); }, this)),
      waiting_(new WaitingWindow(host.hostWindow())),
      progressLabel_(new QLabel),
      keptOutLabel_(new QLabel) {
    progressLabel_->setObjectName("标签_生成进度");
    host_.hostStatusBar()->addPermanentWidget(progressLabel_);
    progressLabel_->hide();
    keptOutLabel_->setObjectName("标签_用字排除");
    host_.hostStatusBar()->addPermanentWidget(keptOutLabel_);
    keptOutLabel_->hide();

    HighScorePage* high = pages_.highScore;
    SuperAuspiciousPage* super = pages_.superAuspicious;
    connect(high->按钮_再生成一次, &QPushButton::clicked, this, [this] {
        clearList(ResultList::HighScore);
        startJob(GenerationMode::HighScore);
    });
    connect(pages_.classic->按钮_经典生成, &QPushButton::clicked, this, [this] { startJob(GenerationMode::Classic); });
    connect(super->按钮_超吉生成, &QPushButton::clicked, this, [this] {
        clearList(ResultList::SuperAuspicious);
        startJob(GenerationMode::SuperAuspicious);
    });
    connect(pages_.combination->按钮_组合起名, &QPushButton::clicked, this, [this] {
        clearList(ResultList::Combination);
        startJob(GenerationMode::Combination);
    });
    connect(pages_.poetry->按钮_诗词起名, &QPushButton::clicked, this, [this] {
        clearList(ResultList::Poetry);
        poetry_->generationStarted();
        startJob(GenerationMode::Poetry);
    });
    connect(pages_.nickname->按钮_起小名, &QPushButton::clicked, this, [this] {
        clearList(ResultList::Nickname);
        startJob(GenerationMode::Nickname);
    });
    connect(high->按钮_高分暂停, &QPushButton::clicked, this,
            [this, high] { togglePause(high->按钮_高分暂停, high->按钮_高分导出); });
    connect(super->按钮_超吉暂停, &QPushButton::clicked, this,
            [this, super] { togglePause(super->按钮_超吉暂停, super->按钮_超吉导出); });
    connect(high->按钮_高分导出, &QPushButton::clicked, this, &GenerationController::exportHighScore);
    connect(super->按钮_超吉导出, &QPushButton::clicked, this, &GenerationController::exportSuperAuspicious);
    connect(pages_.classic->按钮_经典导出, &QPushButton::clicked, this, &GenerationController::exportClassic);
    for (QPushButton* settings : {high->按钮_高分用字, super->按钮_超吉用字, pages_.classic->按钮_经典用字,
                                  pages_.combination->按钮_组合用字, pages_.nickname->按钮_小名用字,
                                  pages_.poetry->按钮_诗词用字})
        connect(settings, &QPushButton::clicked, this, &GenerationController::openCharacterSettings);

    resultMenu_ = new QMenu(host_.hostWindow());
    resultMenu_->setObjectName(QStringLiteral("结果列表菜单"));
    saveAction_ = resultMenu_->addAction(QStringLiteral("收藏"));
    copyAction_ = resultMenu_->addAction(QStringLiteral("复制名字"));
    detailsAction_ = resultMenu_->addAction(QStringLiteral("查看详细解释"));
    for (QAction* action : {saveAction_, copyAction_, detailsAction_}) action->setObjectName(action->text());
    connect(saveAction_, &QAction::triggered, this, [this] { saveName(menuList_, menuIndex_); });
    connect(copyAction_, &QAction::triggered, this, [this] { copyName(menuList_, menuIndex_); });
    connect(detailsAction_, &QAction::triggered, this, [this] { chooseName(menuList_, menuIndex_); });
    for (ResultList list : {ResultList::HighScore, ResultList::SuperAuspicious, ResultList::Poetry,
                            ResultList::Combination, ResultList::Nickname}) {
        QTableView* view = listView(list);
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this, list](const QModelIndex& index) { chooseName(list, index); });
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& at) { showResultMenu(list, at); });
    }
}

GenerationController::~GenerationController() { worker_.terminate(); }

QtGenerationWindow* GenerationController::currentWindow() const { return current_; }

QTableView* GenerationController::listView(ResultList list) const {
    QTableView* views[] = {pages_.highScore->超级列表框_高分起名, pages_.superAuspicious->超级列表框_超吉起名,
                           pages_.poetry->超级列表框_诗名列表, pages_.combination->超级列表框_组合列表,
                           pages_.nickname->超级列表框_小名列表};
    return views[static_cast<int>(list)];
}

void GenerationController::setControl(JobControlId control, bool enabled) {
    switch (control) {
        case JobControlId::ModeSelection: host_.setModeSelectionEnabled(enabled, true); break;
        case JobControlId::HighScorePause: pages_.highScore->按钮_高分暂停->setEnabled(enabled); break;
        case JobControlId::HighScoreAgain: pages_.highScore->按钮_再生成一次->setEnabled(enabled); break;
        case JobControlId::HighScoreExport: pages_.highScore->按钮_高分导出->setEnabled(enabled); break;
        case JobControlId::SuperGenerate: pages_.superAuspicious->按钮_超吉生成->setEnabled(enabled); break;
        case JobControlId::SuperPause: pages_.superAuspicious->按钮_超吉暂停->setEnabled(enabled); break;
        case JobControlId::SuperExport: pages_.superAuspicious->按钮_超吉导出->setEnabled(enabled); break;
        case JobControlId::NicknameGenerate: pages_.nickname->按钮_起小名->setEnabled(enabled); break;
    }
}

void GenerationController::showProgress(size_t done, size_t total) {
    if (total == 0) {
        progressLabel_->hide();
        return;
    }
    progressLabel_->setText(QString::fromUtf8("已评分 %1 / %2 个候选名字").arg(done).arg(total));
    progressLabel_->show();
}

GenerationInputs GenerationController::takeInputs() const {
    const BirthInputs birth = host_.birthInputs();
    GenerationInputs inputs;
    inputs.surname = toGbk(birth.surname->text());
    inputs.sex = toGbk(birth.sex->currentText());
    inputs.nameLength = birth.nameLength->currentText() == QString::fromUtf8("二字") ? 2 : 1;
    const SuperAuspiciousPage* super = pages_.superAuspicious;
    for (size_t row = 0; row < 4; ++row) {
        inputs.filters.master[row] = super->elementMasters[row]->isChecked();
        for (size_t e = 0; e < 5; ++e) inputs.filters.element[row][e] = super->elementBoxes[row][e]->isChecked();
    }
    inputs.combinationText = toGbk(pages_.combination->编辑框_组合的字->text());
    const NicknamePage* nickname = pages_.nickname;
    inputs.nicknamePattern = nickname->单选框_小A型->isChecked()   ? NicknamePattern::XiaoPrefix
                             : nickname->单选框_A儿型->isChecked() ? NicknamePattern::ErSuffix
                             : nickname->单选框_阿A型->isChecked() ? NicknamePattern::APrefix
                                                                   : NicknamePattern::Double;
    inputs.poemGrid = pages_.poetry->grid();
    inputs.english = english_->inputs();
    inputs.characterSettings = host_.characterSettings();
    return inputs;
}

void GenerationController::startJob(GenerationMode mode) {
    terminate();

    GenerationTargets targets;
    targets.lists = {{ResultList::HighScore, nameListModelOf(pages_.highScore->超级列表框_高分起名)},
                     {ResultList::SuperAuspicious, nameListModelOf(pages_.superAuspicious->超级列表框_超吉起名)},
                     {ResultList::Poetry, nameListModelOf(pages_.poetry->超级列表框_诗名列表)},
                     {ResultList::Combination, nameListModelOf(pages_.combination->超级列表框_组合列表)},
                     {ResultList::Nickname, nameListModelOf(pages_.nickname->超级列表框_小名列表)}};
    targets.setWaitingVisible = [this](bool visible) { waiting_->setVisible(visible); };
    targets.setControlEnabled = [this](JobControlId control, bool enabled) { setControl(control, enabled); };
    targets.showPage = [this](GenerationPage page) {
        host_.showPage(mainPageOf(page));
        if (page == GenerationPage::Poetry) pages_.poetry->高级选择夹2->setCurrentIndex(2);  // 生成名字
    };
    targets.message = [this](const std::string& text, MessageIcon icon) {
        tell(host_.hostWindow(), boxIcon(icon), toQString(text));
    };
    targets.setClassicText = [this](const std::string& text) { pages_.classic->showNames(toQString(text)); };
    targets.progress = [this](size_t done, size_t total) { showProgress(done, total); };
    targets.listEnglishNames = [this](const std::vector<EnglishNameRow>& rows) { english_->showNames(rows); };
    targets.charactersKeptOut = [this](size_t count) {
        keptOutLabel_->setText(QString::fromUtf8("已按用字设置排除 %1 个字").arg(count));
        keptOutLabel_->show();
    };
    keptOutLabel_->hide();

    GenerationInputs inputs = takeInputs();
    if (std::optional<ResultList> list = resultListOf(mode)) {
        listSurnames_[*list] = inputs.surname;
        showInListOrder(listView(*list));  // the new list comes best first
    }
    auto control = std::make_shared<JobControl>();
    auto* window = new QtGenerationWindow(std::move(inputs), std::move(targets), *control, this);
    window->setEndedHandler([this, window] { jobEnded(window); });
    current_ = window;
    GenerationCharSetting generationChar = host_.generationChar();
    NameDatabase& db = host_.database();
    LoadStatus& load = host_.loadStatus();
    worker_.start(
        control,
        [window, &db, &load, mode, generationChar](JobControl& c) {
            // A start during the copy of the database waits for it behind the waiting window.
            if (load.state() == LoadStatus::State::Loading) window->showWaiting();
            const LoadStatus::State state = load.wait([&c] { return !c.stopRequested(); });
            if (state == LoadStatus::State::Loading) throw JobStopped{};
            if (state == LoadStatus::State::Failed) {
                window->closeWaiting();
                window->message(gbk("数据库未能加载，无法起名。"), MessageIcon::None);
            } else {
                GenerationJob job(db, *window, c);
                job.run(mode, generationChar);
            }
            window->ended();
        },
        [this](const std::string& what) {
            const QString text = QString::fromUtf8(what.c_str());
            QMetaObject::invokeMethod(this, [this, text] { jobFailed(text); }, Qt::QueuedConnection);
        });
}

void GenerationController::jobEnded(QtGenerationWindow* window) {
    if (window != current_) return;
    worker_.terminate();  // the thread has handed over its last update: this joins it
    current_ = nullptr;
    window->discardPending();
    window->deleteLater();
    // A finished job cannot be paused: its pause buttons read 暂停 for the next one.
    pages_.highScore->按钮_高分暂停->setText(pauseCaption());
    pages_.superAuspicious->按钮_超吉暂停->setText(pauseCaption());
    // The job's last word is that its progress is over; it may not have been shown yet when the
    // end arrives in the same turn.
    progressLabel_->hide();
}

void GenerationController::jobFailed(const QString& what) {
    // What the job managed to hand over stays; then the window is set as after any job.
    if (QtGenerationWindow* window = current_) {
        window->applyPending();
        if (current_ == window) {
            worker_.terminate();
            current_ = nullptr;
            window->discardPending();
            window->deleteLater();
        }
    }
    waiting_->hide();
    progressLabel_->hide();
    for (JobControlId control : {JobControlId::ModeSelection, JobControlId::HighScoreAgain,
                                 JobControlId::HighScoreExport, JobControlId::SuperGenerate,
                                 JobControlId::SuperExport, JobControlId::NicknameGenerate})
        setControl(control, true);
    for (JobControlId control : {JobControlId::HighScorePause, JobControlId::SuperPause}) setControl(control, false);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8("提示"),
                    QString::fromUtf8("生成名字时出错，本次生成已停止：") + what, QMessageBox::Ok, host_.hostWindow());
    box.setObjectName(QStringLiteral("generationFailure"));
    box.exec();
}

void GenerationController::terminate() {
    const bool wasRunning = worker_.terminate();
    if (QtGenerationWindow* window = current_) {
        // A job that has just ended may still have its last updates queued: they belong to the
        // lists. A job stopped halfway has its updates dropped.
        if (wasRunning)
            window->discardPending();
        else
            window->applyPending();  // ends with jobEnded, which releases the window
        if (current_ == window) {
            current_ = nullptr;
            window->discardPending();
            window->deleteLater();
        }
    }
    if (!wasRunning) return;
    waiting_->hide();
    setControl(JobControlId::ModeSelection, true);
    progressLabel_->hide();
}

void GenerationController::togglePause(QPushButton* pauseButton, QPushButton* exportButton) {
    if (pauseButton->text() == pauseCaption()) {
        worker_.suspend();
        // Everything the job listed before the pause is in the list before it can be exported.
        if (current_) current_->applyPending();
        host_.setModeSelectionEnabled(true, false);  // the toolbar button only, not the menu item
        exportButton->setEnabled(true);
        pauseButton->setText(kContinue);
    } else {
        worker_.resume();
        pauseButton->setText(pauseCaption());
        exportButton->setEnabled(false);
    }
}

}  // namespace qinghe
