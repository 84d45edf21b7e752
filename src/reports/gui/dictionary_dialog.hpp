// The dictionary (新华字典): the dialog QingHeWord, where any character is looked up, and the
// character detail window (QingHeConten) that shows the character's page.
#pragma once

#include <QDialog>

#include "reports/gui/page_window.hpp"

class QLineEdit;
class QPushButton;

namespace qinghe {

class NameDatabase;

// One pane showing the page file it was opened on; captioned " 汉字[ 明 ]的详细解释".
class CharacterDetailWindow : public PageWindow {
    Q_OBJECT
public:
    CharacterDetailWindow(QWidget* owner, const QString& text, const QString& file);
    QTextBrowser* 网页浏览框1;
};

class DictionaryDialog : public QDialog {
    Q_OBJECT
public:
    DictionaryDialog(NameDatabase& db, QString programFolder, QWidget* parent = nullptr);

    // 按钮_查询: the page of the text of 编辑框1, taken whole (a text of several characters, or
    // none, finds no row and gives a page that shows only the text), written to temp.html and
    // shown in a new character detail window that belongs to this dialog.
    void queryDictionary();

    QLineEdit* 编辑框1;
    QPushButton* 按钮_查询;

private:
    NameDatabase& db_;
    QString programFolder_;
};

}  // namespace qinghe
