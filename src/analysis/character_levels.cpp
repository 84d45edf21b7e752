#include "analysis/character_levels.hpp"

#include "store/gbk_text.hpp"
#include "store/table_schema.hpp"

namespace qinghe {

CharacterLevels CharacterLevels::read(NameDatabase& db) {
    static const std::string sql = gbk("select * from QH_规范汉字");
    CharacterLevels levels;
    NameDatabase::Statement row = db.query(sql);
    for (; row.onRow(); db.next(row)) {
        const int code = twoByteCode(db.columnText(row, level_col::Character));
        const int level = db.columnInt(row, level_col::Level);
        if (code >= 0 && level >= 1 && level <= 3) levels.byCode_[static_cast<size_t>(code)] = static_cast<uint8_t>(level);
    }
    row.throwIfFailed();
    return levels;
}

int CharacterLevels::of(std::string_view character) const {
    const int code = twoByteCode(character);
    return code < 0 ? 0 : byCode_[static_cast<size_t>(code)];
}

}  // namespace qinghe
