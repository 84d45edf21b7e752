#include "generate/poem_library.hpp"

#include "analysis/text_helpers.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {

std::vector<std::string> readPoets(NameDatabase& db, const std::string& filter) {
    std::vector<std::string> poets;
    auto row = db.query("select Poet from QH_Poet where instr(Poet, ?) > 0 order by OrderId ASC", {filter});
    for (bool more = row.onRow(); more; more = db.next(row)) poets.push_back(db.columnText(row, 0));
    row.throwIfFailed();
    return poets;
}

std::vector<PoemTitle> readPoems(NameDatabase& db, const std::string& poet, const std::string& filter) {
    std::vector<PoemTitle> poems;
    auto row = db.query(gbk("select Id, 标题 from QH_全唐诗 where 作者 = ? and "
                            "(instr(标题, ?) > 0 or instr(内容, ?) > 0) order by Id ASC"),
                        {poet, filter, filter});
    for (bool more = row.onRow(); more; more = db.next(row))
        poems.push_back({db.columnInt(row, 0), db.columnText(row, 1)});
    row.throwIfFailed();
    return poems;
}

std::optional<Poem> readPoem(NameDatabase& db, int id) {
    auto row = db.query(gbk("select Id, 标题, 作者, 内容, 首字母 from QH_全唐诗 where Id = ?"), {std::to_string(id)});
    row.throwIfFailed();
    if (!row.onRow()) return std::nullopt;
    return Poem{db.columnInt(row, 0), db.columnText(row, 1), db.columnText(row, 2), db.columnText(row, 3),
                db.columnText(row, 4)};
}

std::string poemPreviewPage(const Poem& poem) {
    const std::string heading = escapeHtml(poem.poet) + ":" + escapeHtml(poem.title);
    const std::string stop = gbk("。");
    std::string text;
    forEachCharacter(escapeHtml(poem.content), [&](std::string_view c) {
        text += c;
        if (c == stop) text += "<br>";
    });
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\"><title>" + heading +
           "</title></head><body><b>" + heading + "</b><br><br>" + text + "</body></html>";
}

}  // namespace qinghe
