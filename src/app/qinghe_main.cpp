#include "app/qinghe_main.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "app/about_us.hpp"
#include "app/character_settings_store.hpp"
#include "app/help_window.hpp"
#include "app/mode_selection_page.hpp"
#include "app/saved_names.hpp"
#include "app/saved_names_page.hpp"
#include "app/settings_file.hpp"
#include "app/single_instance_guard.hpp"
#include "app/skins.hpp"
#include "bazi/gui/bazi_page.hpp"
#include "generate/gui/english_page.hpp"
#include "generate/gui/generation_char_dialog.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "generate/gui/result_pages.hpp"
#include "gui/app_icons.hpp"
#include "gui/name_list_proxy.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"
#include "reports/gui/article_window.hpp"
#include "reports/gui/dictionary_dialog.hpp"
#include "reports/gui/name_detail_window.hpp"
#include "reports/gui/scoring_page.hpp"
#include "store/database_loader.hpp"
#include "store/gbk_text.hpp"
#include "store/name_database.hpp"

namespace qinghe {

namespace {

QString classicModeHint() {
    return QStringLiteral("高速生成,以好听为主,不考虑名字的五行数理等因素");
}

}  // namespace

QingHeMain::QingHeMain(NameDatabase& database, QString programFolder, QWidget* parent)
    : QMainWindow(parent), database_(database), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("QingHeMain"));
    setWindowIcon(appIcon(AppIcon::Application));
    resize(729, 513);

    buildPages();
    buildToolbar();
    buildMenus();
    buildStatusBar();
    connectModeButtons();
    generation_ = new GenerationController(
        *this,
        {highScorePage, poetryPage, combinationPage, nicknamePage, englishPage, superAuspiciousPage, classicPage},
        this);
    connect(modeSelectionPage->按钮_起名, &QPushButton::clicked, this,
            [this] { generation_->startRequested(modeSelectionPage->selectedMode()); });
    connect(modeSelectionPage, &ModeSelectionPage::generationCharRequested, this,
            &QingHeMain::openGenerationCharDialog);
    connect(savedNamesPage, &SavedNamesPage::reportRequested, this, &QingHeMain::openSavedNameReport);
    connect(savedNamesPage, &SavedNamesPage::changed, this, &QingHeMain::writeSavedNames);
    connect(generation_, &GenerationController::nameChosen, this, &QingHeMain::openGeneratedName);
    connect(generation_, &GenerationController::nameSaved, savedNamesPage, &SavedNamesPage::addSavedName);
    // 用字设置 are the parents' decisions: on the disk as soon as they are confirmed.
    connect(generation_, &GenerationController::characterSettingsChanged, this, [this] {
        changeSettings([this](SettingsFile& settings) { storeCharacterSettings(settings, characterSettings_); });
    });
    // The filter boxes of the name lists find names by their pinyin initials once the character
    // table can be read; a failed read leaves them to the characters typed.
    setNameListInitials([this](std::string_view character) -> char {
        if (!initials_) {
            if (loadStatus_.state() != LoadStatus::State::Ready) return 0;
            try {
                initials_ = PinyinInitials::read(database_);
            } catch (const DatabaseError&) {
                initials_ = PinyinInitials();
            }
        }
        return initials_->of(character);
    });
}

void QingHeMain::buildPages() {
    高级选择夹1 = new QTabWidget(this);
    高级选择夹1->setObjectName(QStringLiteral("高级选择夹1"));
    高级选择夹1->setDocumentMode(false);
    modeSelectionPage = new ModeSelectionPage;
    highScorePage = new HighScorePage;
    poetryPage = new PoetryPage;
    combinationPage = new CombinationPage;
    nicknamePage = new NicknamePage;
    englishPage = new EnglishPage;
    baziPage = new BaziPage(modeSelectionPage->birthInputs());
    scoringPage = new ScoringPage(database_, programFolder_);
    savedNamesPage = new SavedNamesPage;
    superAuspiciousPage = new SuperAuspiciousPage;
    classicPage = new ClassicPage;
    const std::pair<QWidget*, QString> pages[MainPageCount] = {
        {modeSelectionPage, QStringLiteral("模式选择")}, {highScorePage, QStringLiteral("高分模式")},
        {poetryPage, QStringLiteral("诗词起名")},        {combinationPage, QStringLiteral("组合起名")},
        {nicknamePage, QStringLiteral("起小名")},        {englishPage, QStringLiteral("起英文名")},
        {baziPage, QStringLiteral("生辰八字")},          {scoringPage, QStringLiteral("姓名评分")},
        {savedNamesPage, QStringLiteral("起名记录")},    {superAuspiciousPage, QStringLiteral("超吉模式")},
        {classicPage, QStringLiteral("经典模式")}};
    for (const auto& [page, title] : pages) 高级选择夹1->addTab(page, title);
    // Pages change only through the toolbar, the first menu and the generation commands.
    高级选择夹1->tabBar()->hide();
    高级选择夹1->setCurrentIndex(PageModeSelection);
    setCentralWidget(高级选择夹1);
}

QingHeMain::~QingHeMain() {
    setNameListInitials(nullptr);
    // The loader shares the database and posts its messages to this window: it must be done
    // before either goes (the shut-down sequence has normally waited for it already).
    if (loaderThread_.joinable()) loaderThread_.join();
    if (about_) delete about_.data();
    if (help_) delete help_.data();
}

bool QingHeMain::startUp(SingleInstanceGuard& guard) {
    // Another copy runs: end silently, without touching it or showing anything.
    if (!guard.acquire()) return false;

    applySkin(SkinCounter::kDefaultSkin);
    show();
    skinCounter_.reset();

    setWindowTitle(QStringLiteral("青禾取名软件"));
    const BirthInputs birth = birthInputs();
    fillDateLists(birth.year, birth.month, birth.day, birth.hour, birth.minute);
    baziPage->queryReading();
    setStatusMode(0, classicModeHint());
    restoreSettings();
    generationChar_ = GenerationCharSetting{};
    updateGenerationCharMarker();
    // Last: the window is usable while the loader copies the database into memory.
    startDatabaseLoader();
    return true;
}

BirthInputs QingHeMain::birthInputs() { return modeSelectionPage->birthInputs(); }

void QingHeMain::setModeSelectionEnabled(bool enabled, bool menuToo) {
    toolbarButtons[0]->setEnabled(enabled);
    if (menuToo) commandMenuItems[0]->setEnabled(enabled);
}

// ---- pages and commands ----

void QingHeMain::showPage(MainPage page) {
    if (page >= 0 && page < MainPageCount) 高级选择夹1->setCurrentIndex(page);
}

int QingHeMain::currentPage() const { return 高级选择夹1->currentIndex(); }

void QingHeMain::runToolbarCommand(int position) {
    switch (position) {
    case 0:
        showPage(PageModeSelection);
        break;
    case 2:
        baziPage->prepare();
        showPage(PageBazi);
        break;
    case 4:
        scoringPage->prepare(modeSelectionPage->编辑框_姓氏->text());
        showPage(PageScoring);
        break;
    case 6:
        showPage(PageSavedNames);
        break;
    case 8:
        openCharacterQuery();
        break;
    default:
        break;  // the separators
    }
}

void QingHeMain::setStatusMode(int image, const QString& hint) {
    statusImage_ = image;
    const int side = statusTextLabel_->fontMetrics().height();
    statusImageLabel_->setPixmap(
        modeImage(image).pixmap(QSize(side, side), devicePixelRatioF()));
    statusTextLabel_->setText(hint);
}

// ---- settings ----

namespace {

struct SettingKeys {
    std::string surname = gbk("姓氏");
    std::string sex = gbk("性别");
    std::string nameLength = gbk("名字个数");
    std::string combination = gbk("组合的字");
    std::string englishName = gbk("英文名字");
    std::string scoringName = gbk("评分名字");
};

const SettingKeys& keys() {
    static const SettingKeys k;
    return k;
}

}  // namespace

void QingHeMain::restoreSettings() {
    SettingsFile settings(defaultSettingsPath());
    // A missing file reads as empty values; a file far too large to be ours is neither read nor
    // written over.
    if (settings.read() == SettingsFile::LoadResult::TooLarge) {
        settingsRefused_ = true;
        QMessageBox::warning(this, QStringLiteral("提示"),
                             QStringLiteral("设置文件太大，不像是本软件的设置文件。本次运行既不读取也不改写它：\n") +
                                 QString::fromStdString(settings.path().string()));
    }
    const std::string& section = settingsSection();
    auto value = [&](const std::string& key) { return settings.value(section, key); };
    const BirthInputs birth = birthInputs();
    birth.surname->setText(toQString(value(keys().surname)));
    birth.sex->setCurrentIndex(settingNumber(value(keys().sex)) != 0 ? 1 : 0);
    birth.nameLength->setCurrentIndex(settingNumber(value(keys().nameLength)) == 1 ? 1 : 0);
    combinationPage->编辑框_组合的字->setText(toQString(value(keys().combination)));
    englishPage->编辑框_英文名字->setText(toQString(value(keys().englishName)));
    scoringPage->编辑框_评分名字->setText(toQString(value(keys().scoringName)));
    savedNamesPage->restore(value(savedNamesKey()));
    characterSettings_ = restoreCharacterSettings(settings);
}

void QingHeMain::changeSettings(const std::function<void(SettingsFile&)>& change) {
    if (settingsRefused_) return;
    SettingsFile settings(defaultSettingsPath());
    // Keys and lines of other versions stay where they are; a file that grew too large since
    // the start is left alone.
    if (settings.read() == SettingsFile::LoadResult::TooLarge) return;
    change(settings);
    settings.save();  // a folder without rights loses the settings silently
}

void QingHeMain::writeSettings() {
    changeSettings([this](SettingsFile& settings) {
        const std::string& section = settingsSection();
        const BirthInputs birth = birthInputs();
        settings.setValue(section, keys().surname, toGbk(birth.surname->text()));
        settings.setValue(section, keys().sex, std::to_string(birth.sex->currentIndex()));
        settings.setValue(section, keys().nameLength, std::to_string(birth.nameLength->currentIndex()));
        settings.setValue(section, keys().combination, toGbk(combinationPage->编辑框_组合的字->text()));
        settings.setValue(section, keys().englishName, toGbk(englishPage->编辑框_英文名字->text()));
        settings.setValue(section, keys().scoringName, toGbk(scoringPage->编辑框_评分名字->text()));
        settings.setValue(section, savedNamesKey(), savedNamesPage->toText());
        storeCharacterSettings(settings, characterSettings_);
    });
}

void QingHeMain::writeSavedNames() {
    // The saved names are the user's work: they are on the disk as soon as they change, so a
    // crash or a lost display loses at most the other inputs.
    changeSettings([this](SettingsFile& settings) {
        settings.setValue(settingsSection(), savedNamesKey(), savedNamesPage->toText());
    });
}

// ---- the database loader ----

QString QingHeMain::databaseFile() const {
    return programFolder_ + QStringLiteral("/data/namedata.db");
}

void QingHeMain::startDatabaseLoader() {
    const std::filesystem::path file = toPath(databaseFile());
    loaderThread_ = std::thread([this, file] {
        const bool loaded = loadNameDatabase(database_, file, [this](const std::string& message) {
            const QString text = toQString(message);
            QMetaObject::invokeMethod(
                this, [this, text] { showLoaderMessage(text); }, Qt::QueuedConnection);
        });
        loadStatus_.publish(loaded);
    });
}

void QingHeMain::showLoaderMessage(const QString& message) {
    // Not modal: the window stays usable, without a database, behind the message.
    auto* box = new QMessageBox(QMessageBox::Critical, QString(),
                                message + QStringLiteral("\n") + databaseFile(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("loaderMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// ---- skins, help and about ----

void QingHeMain::changeSkin() {
    if (int skin = skinCounter_.advance()) applySkin(skin);
}

int QingHeMain::currentSkin() const { return qinghe::currentSkin(); }

QString QingHeMain::helpFile() const {
    return programFolder_ + QStringLiteral("/Help/用户手册.html");
}

void QingHeMain::openHelp() {
    if (!help_) {
        help_ = new HelpWindow(helpFile());
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void QingHeMain::showAbout() {
    if (!about_) {
        // Its own window, not owned by the main window.
        about_ = new AboutUs;
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

// ---- the generation character marker ----

void QingHeMain::updateGenerationCharMarker() {
    modeSelectionPage->标签_设置辈份->setStyleSheet(generationChar_.enabled ? QStringLiteral("color: rgb(255, 0, 0);")
                                                         : QStringLiteral("color: rgb(96, 96, 96);"));
}

// ---- shut-down ----

void QingHeMain::closeEvent(QCloseEvent* event) {
    shutDown();
    event->accept();
}

void QingHeMain::shutDown() {
    if (shutDownDone_) return;
    shutDownDone_ = true;
    // The job stops first, so that no worker call reaches a closing database. A loader still
    // copying is let finish: closing under it would only make it open the database again.
    generation_->terminate();
    if (loaderThread_.joinable()) loaderThread_.join();
    database_.close();
    writeSettings();
    if (about_) about_->close();
    if (help_) help_->close();
    QCoreApplication::quit();
}

void QingHeMain::openGenerationCharDialog() {
    GenerationCharDialog dialog(generationChar_, this);
    dialog.exec();
    updateGenerationCharMarker();
}

void QingHeMain::openArticleCategory(const std::string& tableWord, const std::string& category) {
    // One reader at a time: a category chosen while it is open is shown in it.
    if (!articleWindow_) articleWindow_ = new ArticleWindow(database_, programFolder_, this);
    articleWindow_->openCategory(tableWord, category);
}

// ---- the reports ----

void QingHeMain::openCharacterQuery() {
    DictionaryDialog dialog(database_, programFolder_, this);
    dialog.exec();
}

void QingHeMain::openSavedNameReport(const std::string& surname, const std::string& given) {
    openNameDetails(this, database_, programFolder_, surname, given);
}

void QingHeMain::openGeneratedName(const NameListRow& row, const std::string& surname, const std::string& given,
                                   const QString& source) {
    if (openNameDetails(this, database_, programFolder_, surname, given, source))
        savedNamesPage->addSavedName(row, surname, given);
}

}  // namespace qinghe
