#include "generate/gui/english_controller.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "generate/gui/english_page.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/gui/name_pronouncer.hpp"
#include "gui/message_box.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"

namespace qinghe {
namespace {

constexpr int kNameColumn = 1;  // 英文名

TextListModel& listOf(const EnglishPage& page) {
    return *static_cast<TextListModel*>(page.超级列表框_英文列表->model());
}

}  // namespace

EnglishController::EnglishController(GenerationHost& host, EnglishPage& page, std::function<void()> startJob,
                                     QObject* parent)
    : QObject(parent), host_(host), page_(page), startJob_(std::move(startJob)),
      pronouncer_(new NamePronouncer(this)) {
    connect(page_.按钮_英文起名, &QPushButton::clicked, this, &EnglishController::startEnglishSearch);
    connect(page_.超级列表框_英文列表, &QAbstractItemView::doubleClicked, this, &EnglishController::pronounceName);
}

void EnglishController::prompt(const char* text) {
    tell(host_.hostWindow(), QMessageBox::NoIcon, QString::fromUtf8(text));
}

void EnglishController::startEnglishSearch() {
    if (page_.编辑框_英文姓氏->text().trimmed().isEmpty()) {
        prompt("请输入姓氏");
        return;
    }
    if (firstNameCharacter(toGbk(page_.编辑框_英文名字->text())).empty()) {
        prompt("请输入名字");
        return;
    }
    listOf(page_).clear();
    startJob_();
}

EnglishInputs EnglishController::inputs() const {
    EnglishInputs inputs;
    inputs.givenName = toGbk(page_.编辑框_英文名字->text());
    inputs.style = page_.单选框_女性化->isChecked()   ? EnglishStyle::Feminine
                   : page_.单选框_中性化->isChecked() ? EnglishStyle::Neutral
                                                      : EnglishStyle::Masculine;
    inputs.lengths = EnglishLengthRange::between(page_.组合框_日子1->currentText().toInt(),
                                                 page_.组合框_时间1->currentText().toInt());
    return inputs;
}

void EnglishController::showNames(const std::vector<EnglishNameRow>& rows) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const EnglishNameRow& row : rows) texts.push_back({std::to_string(row.number), row.name, row.chinese, row.meaning});
    listOf(page_).resetRows(std::move(texts));
}

void EnglishController::pronounceName(const QModelIndex& index) {
    const auto& rows = listOf(page_).rows();
    if (!index.isValid() || static_cast<size_t>(index.row()) >= rows.size()) return;
    const QString name = toQString(rows[static_cast<size_t>(index.row())][kNameColumn]);
    if (name.trimmed().isEmpty()) return;
    pronouncer_->pronounce(name, host_.pronunciationAddress());
}

}  // namespace qinghe
