#include "reports/reference_pages.hpp"

#include <array>

#include "reports/page_templates.hpp"
#include "reports/page_text.hpp"
#include "store/gbk_text.hpp"
#include "store/table_schema.hpp"

namespace qinghe {
namespace {

// "通用规范汉字 一级" and so on; nothing for a character outside the table.
std::string levelText(int level) {
    static const std::array<std::string, 3> words = {gbk("一级"), gbk("二级"), gbk("三级")};
    return level >= 1 && level <= 3 ? gbk("通用规范汉字 ") + words[level - 1] : "";
}

}  // namespace

int commonCharacterLevel(NameDatabase& db, const std::string& character) {
    static const std::string sql = gbk("select * from QH_规范汉字 where 汉字=?");
    NameDatabase::Statement row = db.query(sql, {character});
    row.throwIfFailed();
    return db.columnInt(row, level_col::Level);
}

std::string buildCharacterPage(NameDatabase& db, const std::string& character) {
    static const std::string sql = gbk("select * from QH_CNWord where 汉字=?");
    Placeholders values;
    {
        NameDatabase::Statement row = db.query(sql, {character});
        row.throwIfFailed();
        // Every value as text, the stroke counts too: a missing row shows nothing, not 0.
        auto column = [&](int c) { return db.columnText(row, c); };
        using namespace cnword_col;
        values[gbk("汉字")] = escapeHtml(character);
        values[gbk("拼音")] = escapeHtml(column(Pinyin2));
        values[gbk("简体笔划")] = escapeHtml(column(SimplifiedStrokes));
        values[gbk("部首")] = escapeHtml(column(Radical));
        values[gbk("繁体笔划")] = escapeHtml(column(KangxiStrokes));
        values[gbk("基本解释")] = linesToHtml(column(BasicExplanation));
        values[gbk("详细解释")] = linesToHtml(column(DetailedExplanation));
    }
    values[gbk("规范级别")] = levelText(commonCharacterLevel(db, character));
    static const std::string pageTemplate = gbk(characterPageTemplateUtf8());
    return fillPlaceholders(pageTemplate, values);
}

std::string buildSurnamePage(NameDatabase& db, const std::string& surname) {
    static const std::string sql = gbk("select * from QH_百家姓 where 姓=?");
    NameDatabase::Statement row = db.query(sql, {surname});
    row.throwIfFailed();
    // The surname texts are HTML already: their paragraphs are joined by <br>.
    Placeholders values = {{gbk("姓氏"), escapeHtml(surname)},
                           {gbk("姓氏起源"), db.columnText(row, surname_col::Origin)},
                           {gbk("聚集地"), db.columnText(row, surname_col::Regions)},
                           {gbk("历史名人"), db.columnText(row, surname_col::FamousPeople)}};
    static const std::string pageTemplate = gbk(surnamePageTemplateUtf8());
    return fillPlaceholders(pageTemplate, values);
}

}  // namespace qinghe
