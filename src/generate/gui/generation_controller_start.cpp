// What 开始起名 does in each mode, and when a page's list is still the one for the inputs shown.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "analysis/text_helpers.hpp"
#include "generate/generation_char_setting.hpp"
#include "generate/gui/character_settings_dialog.hpp"
#include "generate/gui/english_controller.hpp"
#include "generate/gui/english_page.hpp"
#include "generate/gui/generation_controller.hpp"
#include "generate/gui/generation_host.hpp"
#include "generate/gui/poetry_controller.hpp"
#include "generate/gui/poetry_page.hpp"
#include "generate/gui/result_pages.hpp"
#include "gui/message_box.hpp"
#include "gui/qt_text.hpp"
#include "gui/text_list_model.hpp"

namespace qinghe {

void GenerationController::openCharacterSettings() {
    CharacterSettingsDialog dialog(host_.characterSettings(), host_.hostWindow());
    if (dialog.exec() == QDialog::Accepted) emit characterSettingsChanged();
}

void GenerationController::startRequested(GenerationMode mode) {
    const BirthInputs birth = host_.birthInputs();
    const std::string surname = toGbk(birth.surname->text());
    if (surname.empty()) {
        tell(host_.hostWindow(), QMessageBox::Information, QString::fromUtf8("请输入姓氏!"));
        return;
    }
    if (!isSurnameText(surname)) {
        tell(host_.hostWindow(), QMessageBox::Information, QString::fromUtf8("姓氏请输入一到两个汉字。"));
        return;
    }
    switch (mode) {
    case GenerationMode::Classic:
        startJob(GenerationMode::Classic);
        break;
    case GenerationMode::Poetry:
        poetry_->loadPoets();
        pages_.poetry->高级选择夹2->setCurrentIndex(0);  // 选取诗词: the lists were filled anew
        host_.showPage(PagePoetry);
        break;
    case GenerationMode::HighScore:
        if (!listMatchesInputs(mode)) {
            clearList(ResultList::HighScore);
            pages_.highScore->按钮_高分暂停->setText(pauseCaption());
            pages_.highScore->按钮_再生成一次->setEnabled(true);
            lastStart_[mode] = currentKey();
            terminate();
            host_.showPage(PageHighScore);
            startJob(GenerationMode::HighScore);
        } else {
            host_.showPage(PageHighScore);
        }
        break;
    case GenerationMode::Combination:
        clearList(ResultList::Combination);
        host_.showPage(PageCombination);
        break;
    case GenerationMode::Nickname:
        clearList(ResultList::Nickname);
        host_.showPage(PageNickname);
        break;
    case GenerationMode::English:
        pages_.english->编辑框_英文姓氏->setText(birth.surname->text());
        if (auto* model = qobject_cast<TextListModel*>(pages_.english->超级列表框_英文列表->model())) model->clear();
        host_.showPage(PageEnglish);
        break;
    case GenerationMode::SuperAuspicious:
        if (!listMatchesInputs(mode)) {
            clearList(ResultList::SuperAuspicious);
            pages_.superAuspicious->按钮_超吉暂停->setText(pauseCaption());
            pages_.superAuspicious->按钮_超吉生成->setEnabled(true);
            lastStart_[mode] = currentKey();
            host_.showPage(PageSuperAuspicious);
            terminate();
        } else {
            host_.showPage(PageSuperAuspicious);
        }
        pages_.superAuspicious->applyElementInterlock(pages_.superAuspicious->选择框_所有字必带五行);
        break;
    }
}

GenerationController::StartKey GenerationController::currentKey() const {
    const BirthInputs birth = host_.birthInputs();
    const GenerationCharSetting& generationChar = host_.generationChar();
    std::string fixed = generationChar.enabled ? std::to_string(static_cast<int>(generationChar.position)) +
                                                     generationChar.character()
                                               : std::string();
    return {toGbk(birth.surname->text()), toGbk(birth.sex->currentText()), toGbk(birth.nameLength->currentText()),
            fixed, host_.characterSettings()};
}

bool GenerationController::listMatchesInputs(GenerationMode mode) const {
    auto found = lastStart_.find(mode);
    return found != lastStart_.end() && found->second == currentKey();
}

}  // namespace qinghe
