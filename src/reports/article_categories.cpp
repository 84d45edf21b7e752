#include "reports/article_categories.hpp"

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

std::vector<ArticleCategory> buildCategories() {
    constexpr const char* childCare[] = {
        "备孕百科", "孕期百科", "分娩百科", "0-1岁百科", "1-3岁百科", "3-6岁百科",
        "孕育指南",
        "教育早知道", "胎教", "早教资源", "才艺培养", "游戏玩具", "智力开发", "行为心理", "学前教育",
        "母乳喂养", "人工喂养", "补钙攻略", "辅食添加", "营养元素", "食疗保健", "食谱大全", "饮食宜忌",
        "均衡营养",
        "护理保健", "生长发育", "体格检查", "预防免疫", "成人疾病", "儿科疾病", "药物手册",
        "出行安全", "用品安全", "家居安全", "宠物安全", "医药安全", "食品安全", "幼儿园安全"};
    constexpr const char* fortune[] = {"起名知识", "算命知识", "星座算命", "相术算命",
                                       "血型算命", "风水知识", "开运技巧"};
    std::vector<ArticleCategory> categories;
    for (const char* text : childCare) categories.push_back({ArticleTable::ChildCare, gbk(text)});
    for (const char* text : fortune) categories.push_back({ArticleTable::Fortune, gbk(text)});
    return categories;
}

}  // namespace

const std::string& articleTableWord(ArticleTable table) {
    static const std::string childCare = gbk("育儿百科");
    static const std::string fortune = gbk("算命风水");
    return table == ArticleTable::ChildCare ? childCare : fortune;
}

std::optional<ArticleTable> articleTableNamed(const std::string& tableWord) {
    for (ArticleTable table : {ArticleTable::ChildCare, ArticleTable::Fortune})
        if (tableWord == articleTableWord(table)) return table;
    return std::nullopt;
}

const std::vector<ArticleCategory>& articleCategories() {
    static const std::vector<ArticleCategory> categories = buildCategories();
    return categories;
}

std::optional<ArticleCategory> findArticleCategory(const std::string& text) {
    for (const ArticleCategory& category : articleCategories())
        if (category.text == text) return category;
    return std::nullopt;
}

}  // namespace qinghe
