#include "analysis/pinyin_initials.hpp"

#include "store/gbk_text.hpp"

namespace qinghe {

PinyinInitials PinyinInitials::read(NameDatabase& db) {
    // Two columns only: the rows' long explanations are not needed.
    static const std::string sql = gbk("select 汉字, 拼音1 from QH_CNWord");
    PinyinInitials initials;
    NameDatabase::Statement row = db.query(sql);
    for (; row.onRow(); db.next(row)) {
        const int code = twoByteCode(db.columnText(row, 0));
        const std::string pinyin = db.columnText(row, 1);
        if (code < 0 || pinyin.empty()) continue;
        const char letter = pinyin[0];
        if (letter >= 'a' && letter <= 'z') initials.byCode_[static_cast<size_t>(code)] = letter;
        else if (letter >= 'A' && letter <= 'Z') initials.byCode_[static_cast<size_t>(code)] = static_cast<char>(letter - 'A' + 'a');
    }
    row.throwIfFailed();
    return initials;
}

char PinyinInitials::of(std::string_view character) const {
    const int code = twoByteCode(character);
    return code < 0 ? 0 : byCode_[static_cast<size_t>(code)];
}

}  // namespace qinghe
