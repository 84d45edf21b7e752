#include "reports/name_report.hpp"

#include <array>

#include "reports/name_sound_section.hpp"
#include "reports/page_templates.hpp"
#include "reports/page_text.hpp"
#include "store/gbk_text.hpp"
#include "store/table_schema.hpp"

namespace qinghe {
namespace {

// What the report says about one grid number, from its row of the 81 numbers.
struct GridTexts {
    int number = 0;
    std::string luck;
    std::string summary;
    std::string explanation;
    std::string hints;
};

GridTexts gridTexts(NameDatabase& db, int number) {
    static const std::string sql = gbk("select * from QH_八一灵动数 where Id=?");
    NameDatabase::Statement row = db.query(sql, {std::to_string(number)});
    row.throwIfFailed();
    auto column = [&](int c) { return db.columnText(row, c); };
    using namespace number_col;
    GridTexts texts;
    texts.number = number;
    texts.luck = column(Luck);
    texts.summary = column(Explanation1) + "(" + column(Explanation3) + ")";
    // The label 健康 comes before the column 含义 and the label 含义 before the column 健康: the
    // report has always paired them so, and the data build stores the two texts accordingly.
    texts.explanation = column(Explanation2) + gbk("<BR>基业:") + column(Career) + gbk("<BR>家庭:") +
                        column(Family) + gbk("<BR>健康:") + column(Meaning) + gbk("<BR>含义:") +
                        column(Health);
    texts.hints = replaceCharacter(column(Hints), '|', "<BR>");
    return texts;
}

// What the report says about the three-talent configuration, from its row.
struct TalentTexts {
    std::string luck;
    std::string summary;
    std::string explanation;
    std::string basicLuck;
    std::string successLuck;
    std::string relations;
    std::string personality;
};

TalentTexts talentTexts(NameDatabase& db, const std::string& talents) {
    static const std::string sql = gbk("select * from QH_三才配置 where 三才=?");
    NameDatabase::Statement row = db.query(sql, {talents});
    row.throwIfFailed();
    auto column = [&](int c) { return db.columnText(row, c); };
    using namespace talent_col;
    static const std::array<std::pair<std::string, int>, 12> explanationParts = {{
        {gbk("1、总论:"), Summary}, {gbk("<BR>2、性格:"), Character}, {gbk("<BR>3、意志:"), Will},
        {gbk("<BR>4、事业:"), Career}, {gbk("<BR>5、家庭:"), Family}, {gbk("<BR>6、婚姻:"), Marriage},
        {gbk("<BR>7、子女:"), Children}, {gbk("<BR>8、社交:"), Social}, {gbk("<BR>9、精神:"), Spirit},
        {gbk("<BR>10、财运:"), Wealth}, {gbk("<BR>11、健康:"), Health}, {gbk("<BR>12、老运:"), OldAge},
    }};
    TalentTexts texts;
    texts.luck = column(Luck);
    texts.summary = column(Explanation1);
    for (const auto& [label, c] : explanationParts) texts.explanation += label + column(c);
    texts.basicLuck = column(BasicLuck);
    texts.successLuck = column(SuccessLuck);
    texts.relations = column(Relations);
    texts.personality = column(Personality);
    return texts;
}

// The six placeholders of one row of the character table; slot is 姓氏1, 姓氏2, 名字1 or 名字2.
// A character the name does not have fills them with nothing, strokes included.
void addCharacter(Placeholders& values, const std::string& slot, const CharInfo* c) {
    const std::string simplified = gbk("简体"), traditional = gbk("繁体");
    values[simplified + slot] = c ? escapeHtml(c->character) : "";
    values[traditional + slot] = c ? escapeHtml(c->traditional) : "";
    values[slot + gbk("拼音")] = c ? escapeHtml(c->pinyin) : "";
    values[simplified + slot + gbk("笔划")] = c ? std::to_string(c->simplifiedStrokes) : "";
    values[traditional + slot + gbk("笔划")] = c ? std::to_string(c->kangxiStrokes) : "";
    values[slot + gbk("五行")] = c ? escapeHtml(c->element) : "";
}

const CharInfo* characterAt(const std::vector<CharInfo>& part, size_t i) {
    return i < part.size() ? &part[i] : nullptr;
}

Placeholders reportPlaceholders(const NameCharacters& characters, const NameScore& score,
                                const std::array<GridTexts, 5>& grids, const TalentTexts& talent) {
    Placeholders values;
    for (size_t i = 0; i < 2; ++i) {
        const std::string position = std::to_string(i + 1);
        addCharacter(values, gbk("姓氏") + position, characterAt(characters.surname, i));
        addCharacter(values, gbk("名字") + position, characterAt(characters.given, i));
    }
    static const std::array<std::string, 5> gridNames = {gbk("天格"), gbk("人格"), gbk("地格"), gbk("总格"),
                                                         gbk("外格")};
    for (size_t g = 0; g < grids.size(); ++g) {
        const std::string& name = gridNames[g];
        values[name] = std::to_string(grids[g].number);
        values[name + gbk("五行")] = gridElement(grids[g].number);
        values[name + gbk("吉凶")] = grids[g].luck;
        values[name + gbk("总论")] = grids[g].summary;
        values[name + gbk("释义")] = grids[g].explanation;
        values[name + gbk("数理暗示")] = grids[g].hints;
    }
    values[gbk("三才")] = score.grids.talents;
    values[gbk("三才吉凶")] = talent.luck;
    values[gbk("三才总论")] = talent.summary;
    values[gbk("三才释义")] = talent.explanation;
    values[gbk("基础运")] = talent.basicLuck;
    values[gbk("成功运")] = talent.successLuck;
    values[gbk("人际关系")] = talent.relations;
    values[gbk("性格")] = talent.personality;
    values[gbk("总分建议")] = score.advice;
    values[gbk("评分总分")] = std::to_string(score.score);
    return values;
}

}  // namespace

NameReport buildNameReport(NameDatabase& db, const std::string& surname, const std::string& given) {
    const NameCharacters characters = nameCharacters(db, surname, given);
    NameReport report;
    report.score = analyseName(db, characters);
    const FiveGrids& g = report.score.grids;
    const std::array<GridTexts, 5> grids = {gridTexts(db, g.heaven), gridTexts(db, g.person), gridTexts(db, g.earth),
                                            gridTexts(db, g.total), gridTexts(db, g.outer)};
    const TalentTexts talent = talentTexts(db, g.talents);

    static const std::string pageTemplate = gbk(nameReportTemplateUtf8());
    report.page = fillPlaceholders(pageTemplate, reportPlaceholders(characters, report.score, grids, talent));
    // The template ends with the score. Sections that follow it are appended here, in their
    // order, before the page is closed.
    report.page += nameSoundSection(db, characters);
    report.page += "</body>\n</html>\n";
    return report;
}

}  // namespace qinghe
