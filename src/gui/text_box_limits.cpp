#include "gui/text_box_limits.hpp"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include "gui/qt_text.hpp"

namespace qinghe {
namespace {

class GbkValidator : public QValidator {
public:
    explicit GbkValidator(QLineEdit* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int&) const override {
        // GBK turns what it cannot hold into "?": more of them than typed means such a character.
        const std::string gbk = toGbk(input);
        if (std::count(gbk.begin(), gbk.end(), '?') == input.count(QLatin1Char('?'))) return Acceptable;
        QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())),
                           QStringLiteral("这里只能输入常用汉字、字母和符号（GBK 字符集），此字无法保存。"), box_);
        return Invalid;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void limitTextBox(QLineEdit* box, int maxLength) {
    box->setMaxLength(maxLength);
    box->setValidator(new GbkValidator(box));
}

}  // namespace qinghe
