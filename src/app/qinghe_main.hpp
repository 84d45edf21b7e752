// QingHeMain: the main window's frame. It composes the pages of the subsystems into the page
// stack 高级选择夹1 (the tab strip is hidden: the toolbar, the first menu and the generation
// commands switch pages), and holds the toolbar 工具条1, the menus, the status bar 状态条1, the
// settings and the start-up and shut-down sequences of the program.
//
// Controls carry the names the program has always given them, as objectName and as member of
// their page, so that `编辑框_姓氏` is found by grep and by findChild alike.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "analysis/pinyin_initials.hpp"
#include "app/pronunciation_setting.hpp"
#include "app/skin_counter.hpp"
#include "generate/character_settings.hpp"
#include "generate/generation_char_setting.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/name_list_row.hpp"
#include "gui/main_page.hpp"
#include "store/database_loader.hpp"

class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;

namespace qinghe {

class AboutUs;
class ArticleWindow;
class BaziPage;
class ClassicPage;
class CombinationPage;
class EnglishPage;
class GenerationController;
class HelpWindow;
class HighScorePage;
class ModeSelectionPage;
class NameDatabase;
class NicknamePage;
class PoetryPage;
class SavedNamesPage;
class ScoringPage;
class SettingsFile;
class SingleInstanceGuard;
class SuperAuspiciousPage;

class QingHeMain : public QMainWindow, public GenerationHost {
    Q_OBJECT

public:
    // database is the program's one NameDatabase; programFolder the folder that holds data/
    // (the name database) and Help/ (the manual).
    QingHeMain(NameDatabase& database, QString programFolder, QWidget* parent = nullptr);
    ~QingHeMain() override;

    // The start-up sequence after the window has been built: ends with false, showing nothing,
    // when another copy of the program runs; otherwise applies the default skin, shows the
    // window, fills the date lists, works out the eight-character reading, restores the
    // settings and the saved names and starts the database loader on its own thread.
    bool startUp(SingleInstanceGuard& guard);

    // The toolbar's command at a position of 工具条1 (0 模式选择, 2 生辰八字, 4 姓名评分,
    // 6 起名记录, 8 新华字典); other positions do nothing. The items of 操作菜单 run it too.
    void runToolbarCommand(int position);

    // 帮助 menu.
    void changeSkin();
    void openHelp();
    void showAbout();
    int currentSkin() const;

    // The generation character of this run (辈份字) and its marker 标签_设置辈份: red while a
    // character is set, grey otherwise.
    GenerationCharSetting& generationChar() override { return generationChar_; }
    void updateGenerationCharMarker();
    // 用字设置, kept in the settings file.
    CharacterSettings& characterSettings() override { return characterSettings_; }

    // The mode image (0 … 6) and the hint text shown in the first part of the status bar.
    void setStatusMode(int image, const QString& hint);
    int statusModeImage() const { return statusImage_; }

    void showPage(MainPage page) override;
    int currentPage() const;

    NameDatabase& database() override { return database_; }
    LoadStatus& loadStatus() override { return loadStatus_; }
    QString programFolder() override { return programFolder_; }
    QString helpFile() const;
    QString databaseFile() const;

    // GenerationHost, for the generation commands.
    QWidget* hostWindow() override { return this; }
    BirthInputs birthInputs() override;
    void setModeSelectionEnabled(bool enabled, bool menuToo) override;
    QStatusBar* hostStatusBar() override { return 状态条1; }
    QString pronunciationAddress() override { return pronunciationAddressSetting(); }

    GenerationController& generation() { return *generation_; }

    // ---- the frame's controls and the pages, by their names ----

    QTabWidget* 高级选择夹1;
    QToolBar* 工具条1;
    QStatusBar* 状态条1;
    QAction* 退出程序;
    // Toolbar buttons at positions 0, 2, 4, 6, 8 and the items of 操作菜单.
    std::array<QAction*, 5> toolbarButtons{};
    std::array<QAction*, 5> commandMenuItems{};

    ModeSelectionPage* modeSelectionPage;
    HighScorePage* highScorePage;
    PoetryPage* poetryPage;
    CombinationPage* combinationPage;
    NicknamePage* nicknamePage;
    EnglishPage* englishPage;
    BaziPage* baziPage;
    ScoringPage* scoringPage;
    SavedNamesPage* savedNamesPage;
    SuperAuspiciousPage* superAuspiciousPage;
    ClassicPage* classicPage;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    void connectModeButtons();

    void restoreSettings();
    // Reads the settings file, lets change set values, and writes it back.
    void changeSettings(const std::function<void(SettingsFile&)>& change);
    void writeSettings();
    void writeSavedNames();
    void startDatabaseLoader();
    void showLoaderMessage(const QString& message);
    void shutDown();

    void openGenerationCharDialog();    // the dialog 设置辈份
    // The article menus: the reader QingHeRead on the item's table (育儿百科, 算命风水) and category.
    void openArticleCategory(const std::string& tableWord, const std::string& category);
    void openCharacterQuery();          // the dictionary dialog QingHeWord, modal
    // The name detail window of a saved name, and of a name of a result list, which is then
    // saved (once) in 起名记录.
    void openSavedNameReport(const std::string& surname, const std::string& given);
    void openGeneratedName(const NameListRow& row, const std::string& surname, const std::string& given,
                           const QString& source);

    NameDatabase& database_;
    LoadStatus loadStatus_;
    QString programFolder_;
    QLabel* statusImageLabel_ = nullptr;
    QLabel* statusTextLabel_ = nullptr;
    int statusImage_ = 0;
    SkinCounter skinCounter_;
    GenerationCharSetting generationChar_;
    CharacterSettings characterSettings_;
    // The pinyin initials of the filter boxes of the name lists, read once the database is in.
    std::optional<PinyinInitials> initials_;
    QPointer<AboutUs> about_;
    QPointer<HelpWindow> help_;
    QPointer<ArticleWindow> articleWindow_;  // the article reader while it is open
    GenerationController* generation_ = nullptr;
    std::thread loaderThread_;
    bool shutDownDone_ = false;
    bool settingsRefused_ = false;  // the settings file was too large to be ours: left alone
};

}  // namespace qinghe
