#include "reports/gui/name_detail_window.hpp"

#include <QTabWidget>
#include <QTextBrowser>
#include <vector>

#include "analysis/text_helpers.hpp"
#include "gui/data_folder.hpp"
#include "gui/database_guard.hpp"
#include "gui/qt_text.hpp"
#include "reports/name_report.hpp"
#include "reports/page_files.hpp"
#include "reports/reference_pages.hpp"

namespace qinghe {
namespace {

// The file each tab shows, below the page folder.
std::string tabFile(int tab) {
    if (tab == 0) return reportPageFile();
    if (tab <= kCharacterPages) return characterPageFile(tab);
    return surnamePageFile();
}

}  // namespace

NameDetailWindow::NameDetailWindow(QWidget* owner) : PageWindow(owner, new QTabWidget) {
    setWindowTitle(QStringLiteral("姓名详细解释"));
    高级选择夹1 = static_cast<QTabWidget*>(content());
    高级选择夹1->setObjectName(QStringLiteral("高级选择夹1"));
    for (size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QTextBrowser;
        pane->setObjectName(QStringLiteral("网页浏览框%1").arg(i + 1));
        panes_[i] = pane;
        高级选择夹1->addTab(pane, i == 0 ? QStringLiteral("姓名详细解释") : QString::number(i));
        if (i > 0) 高级选择夹1->setTabVisible(static_cast<int>(i), false);
    }
    网页浏览框1 = panes_[0];
    网页浏览框2 = panes_[1];
    网页浏览框3 = panes_[2];
    网页浏览框4 = panes_[3];
    网页浏览框5 = panes_[4];
    网页浏览框6 = panes_[5];
    connect(高级选择夹1, &QTabWidget::currentChanged, this, &NameDetailWindow::tabChosen);
}

void NameDetailWindow::showName(const QString& pageFolder, const QString& name, const QStringList& characters,
                                const QString& source) {
    pageFolder_ = pageFolder;
    QString caption = name + QStringLiteral("姓名详细解释");
    if (!source.isEmpty()) caption += QLatin1Char(' ') + source;
    setWindowTitle(caption);
    setPdfSubject(QStringLiteral("姓名_") + name);
    // Hiding and showing tabs may move the current tab: nothing is loaded until the name is set.
    const QSignalBlocker quiet(高级选择夹1);
    高级选择夹1->setCurrentIndex(0);
    for (int tab = 1; tab <= kCharacterPages; ++tab) {
        const bool shown = tab <= characters.size();
        高级选择夹1->setTabVisible(tab, shown);
        高级选择夹1->setTabText(tab, shown ? characters[tab - 1] : QString::number(tab));
    }
    高级选择夹1->setTabVisible(kCharacterPages + 1, true);
    高级选择夹1->setTabText(kCharacterPages + 1, QStringLiteral("姓氏起源"));
    loadPage(网页浏览框1, pageFile(pageFolder_, reportPageFile()));
    updateTabButtons();
}

void NameDetailWindow::tabChosen(int index) {
    if (index > 0) loadPage(panes_[static_cast<size_t>(index)], pageFile(pageFolder_, tabFile(index)));
}

bool openNameDetails(QWidget* owner, NameDatabase& db, const QString& programFolder, const std::string& surname,
                     const std::string& given, const QString& source) {
    std::vector<std::string> characters = splitCharacters(surname + given);
    if (characters.size() > static_cast<size_t>(kCharacterPages)) characters.resize(kCharacterPages);
    // Every page is made before any is written, so that a failing read leaves the files alone.
    std::vector<std::pair<std::string, std::string>> pages;  // file, page
    const bool read = readGuarded(owner, [&] {
        pages.emplace_back(reportPageFile(), buildNameReport(db, surname, given).page);
        for (size_t i = 0; i < characters.size(); ++i)
            pages.emplace_back(characterPageFile(static_cast<int>(i) + 1), buildCharacterPage(db, characters[i]));
        pages.emplace_back(surnamePageFile(), buildSurnamePage(db, surname));
    });
    if (!read) return false;
    const QString folder = writableDataFolder(programFolder);
    for (const auto& [file, page] : pages)
        if (!writePage(owner, pageFile(folder, file), page)) return false;

    QWidget* top = owner->window();
    auto* window = top->findChild<NameDetailWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new NameDetailWindow(top);
    QStringList titles;
    for (const std::string& c : characters) titles << toQString(c);
    window->showName(folder, toQString(surname + given), titles, source);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

}  // namespace qinghe
