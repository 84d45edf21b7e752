#include "reports/gui/dictionary_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/data_folder.hpp"
#include "gui/database_guard.hpp"
#include "gui/named_widget.hpp"
#include "gui/text_box_limits.hpp"
#include "gui/page_widgets.hpp"
#include "gui/qt_text.hpp"
#include "reports/page_files.hpp"
#include "reports/reference_pages.hpp"

namespace qinghe {

CharacterDetailWindow::CharacterDetailWindow(QWidget* owner, const QString& text, const QString& file)
    : PageWindow(owner, new QTextBrowser) {
    网页浏览框1 = static_cast<QTextBrowser*>(content());
    网页浏览框1->setObjectName(QStringLiteral("网页浏览框1"));
    setWindowTitle(QStringLiteral(" 汉字[ ") + text + QStringLiteral(" ]的详细解释"));
    setPdfSubject(QStringLiteral("汉字_") + text);
    loadPage(网页浏览框1, file);
}

DictionaryDialog::DictionaryDialog(NameDatabase& db, QString programFolder, QWidget* parent)
    : QDialog(parent), db_(db), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("QingHeWord"));
    setWindowTitle(QStringLiteral("汉字查询"));
    编辑框1 = named(new QLineEdit(this), "编辑框1");
    limitTextBox(编辑框1, 10);
    按钮_查询 = button(QStringLiteral("查询"), this, "按钮_查询");
    按钮_查询->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(编辑框1, 1);
    row->addWidget(按钮_查询);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("请输入要查询的汉字:"), this));
    layout->addLayout(row);
    resize(289, 109);
    connect(按钮_查询, &QPushButton::clicked, this, &DictionaryDialog::queryDictionary);
}

void DictionaryDialog::queryDictionary() {
    const QString text = 编辑框1->text();
    std::string page;
    if (!readGuarded(this, [&] { page = buildCharacterPage(db_, toGbk(text)); })) return;
    const QString file = pageFile(writableDataFolder(programFolder_), reportPageFile());
    if (!writePage(this, file, page)) return;
    auto* window = new CharacterDetailWindow(this, text, file);
    window->show();
}

}  // namespace qinghe
