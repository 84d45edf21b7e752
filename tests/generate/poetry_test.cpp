// The poetry mode on a small database: the poet and poem lists, a poem read by its id, the
// preview page, the check-box grid, the pool of the ticked characters and the job's list.
#include <gtest/gtest.h>

#include <memory>

#include "fixture_database.hpp"
#include "generate/generation_job.hpp"
#include "generate/poem_grid.hpp"
#include "generate/poem_library.hpp"
#include "generate/poem_name_source.hpp"
#include "generate/recorded_window.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

// Poems as the data build writes them; 将进酒 twice, by two poets.
const char* const kPoems = R"(
insert into QH_Poet values (1, '李白', '2', 3), (2, '杜甫', '2', 2), (3, '诗经', '1', 1), (4, '李商隐', '1', 4);
insert into QH_全唐诗 values
  (1, '静夜思', '李白', '床前明月光，疑是地上霜。举头望明月，低头思故乡。', '明月光', 20),
  (2, '将进酒', '李商隐', '将进酒，莫思身外无穷事。', '', 10),
  (3, '将进酒', '李白', '君不见黄河之水天上来，奔流到海不复回。', '', 18),
  (4, '国风·周南·关雎', '诗经', '关关雎鸠，在河之洲。窈窕淑女，君子好逑。', '', 16),
  (5, '明安', '杜甫', '明月照小轩，安志德自强。', '明安志德强', 10),
  (6, '春夜', '杜甫', '好雨知时节，当春乃发生。', '', 10);
)";

std::vector<std::string> utf8(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& t : texts) out.push_back(gbkToUtf8(t));
    return out;
}

std::string characters(const PoemGrid& grid) {
    std::string text;
    for (const PoemGridBox& box : grid) text += gbkToUtf8(box.character);
    return text;
}

std::string ticked(const PoemGrid& grid) {
    std::string text;
    for (const PoemGridBox& box : grid) text += box.checked ? "1" : "0";
    return text;
}

class PoetryTest : public ::testing::Test {
protected:
    void SetUp() override { testing::loadDefaultFixture(db, folder, kPoems); }

    Poem poem(int id) {
        std::optional<Poem> found = readPoem(db, id);
        EXPECT_TRUE(found.has_value()) << id;
        return found.value_or(Poem{});
    }
    // Runs the poetry job on the grid; returns the listed names (UTF-8), best first.
    std::vector<std::string> generate(const PoemGrid& grid, const std::string& surname,
                                      const GenerationCharSetting& setting = {}) {
        window = std::make_unique<RecordedWindow>();
        window->inputs.surname = gbk(surname);
        window->inputs.poemGrid = grid;
        GenerationJob job(db, *window, control);
        job.run(GenerationMode::Poetry, setting);
        pool = utf8(job.charPool());
        std::vector<std::string> names;
        for (const NameListRow& row : window->rows(ResultList::Poetry)) names.push_back(gbkToUtf8(row.columns[ColName]));
        return names;
    }

    testing::TempFolder folder;
    NameDatabase db;
    std::unique_ptr<RecordedWindow> window;
    JobControl control;
    std::vector<std::string> pool;
};

TEST_F(PoetryTest, PoetsInTheOrderOfTheListFilteredByAPartOfTheName) {
    EXPECT_EQ(utf8(readPoets(db)), (std::vector<std::string>{"诗经", "杜甫", "李白", "李商隐"}));
    EXPECT_EQ(utf8(readPoets(db, gbk("李"))), (std::vector<std::string>{"李白", "李商隐"}));
    EXPECT_TRUE(readPoets(db, gbk("王")).empty());
}

TEST_F(PoetryTest, APoetsPoemsFilteredByTitleOrText) {
    auto titles = [&](const char* poet, const char* filter) {
        std::vector<std::string> out;
        for (const PoemTitle& p : readPoems(db, gbk(poet), gbk(filter))) out.push_back(std::to_string(p.id) + gbkToUtf8(p.title));
        return out;
    };
    EXPECT_EQ(titles("李白", ""), (std::vector<std::string>{"1静夜思", "3将进酒"}));
    EXPECT_EQ(titles("李白", "进"), (std::vector<std::string>{"3将进酒"}));
    EXPECT_EQ(titles("李白", "明月"), (std::vector<std::string>{"1静夜思"}));
    EXPECT_EQ(titles("诗经", ""), (std::vector<std::string>{"4国风·周南·关雎"}));
    EXPECT_TRUE(titles("王维", "").empty());
}

TEST_F(PoetryTest, TwoPoemsWithOneTitleShowEachItsOwnText) {
    for (int id : {2, 3}) {
        Poem p = poem(id);
        EXPECT_EQ(gbkToUtf8(p.title), "将进酒");
        EXPECT_EQ(gbkToUtf8(p.poet), id == 2 ? "李商隐" : "李白");
        std::string page = gbkToUtf8(poemPreviewPage(p));
        EXPECT_NE(page.find(id == 2 ? "<b>李商隐:将进酒</b><br><br>将进酒，莫思身外无穷事。<br>"
                                    : "<b>李白:将进酒</b><br><br>君不见黄河之水天上来，奔流到海不复回。<br>"),
                  std::string::npos)
            << page;
        EXPECT_EQ(characters(makePoemGrid(p.content, p.marks)).substr(0, 3), id == 2 ? "将" : "君");
    }
    EXPECT_FALSE(readPoem(db, 99).has_value());
}

TEST(PoemPreview, NamesItsCharsetAndBreaksAfterEachFullStop) {
    Poem p{7, gbk("无题<一>"), gbk("某"), gbk("春风又绿江南岸，明月何时照我还"), ""};
    EXPECT_EQ(gbkToUtf8(poemPreviewPage(p)),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\">"
              "<title>某:无题&lt;一&gt;</title></head><body><b>某:无题&lt;一&gt;</b><br><br>"
              "春风又绿江南岸，明月何时照我还</body></html>");
}

TEST(PoemGrid, ABoxPerCharacterWithoutCommasAndFullStops) {
    const struct {
        const char* content;
        const char* marks;
        const char* characters;
        const char* checked;
    } cases[] = {
        {"床前明月光，疑是地上霜。", "明月光", "床前明月光疑是地上霜", "0011100000"},
        {"月出皎兮，月照月明？", "月", "月出皎兮月照月明？", "100010100"},
        {"", "明", "", ""},
    };
    for (const auto& c : cases) {
        PoemGrid grid = makePoemGrid(gbk(c.content), gbk(c.marks));
        EXPECT_EQ(characters(grid), c.characters);
        EXPECT_EQ(ticked(grid), c.checked) << c.content;
    }
    // Three boxes of 月, all ticked, put 月 into the pool once.
    PoemGrid moon = makePoemGrid(gbk("月出皎兮，月照月明？"), gbk("月"));
    EXPECT_EQ(utf8(poetryCharPool(moon, gbk("李"))), (std::vector<std::string>{"月", "李"}));
}

TEST(PoemGrid, FifteenBoxesARow) {
    const GridPoint origin{8, 24};
    const std::pair<size_t, GridPoint> places[] = {{0, {8, 24}}, {14, {568, 24}}, {15, {8, 44}}, {45, {8, 84}}};
    for (const auto& [index, point] : places) {
        GridPoint at = poemGridPoint(index, origin);
        EXPECT_EQ(at.left, point.left) << index;
        EXPECT_EQ(at.top, point.top) << index;
    }
    GridPoint wide = poemGridPoint(16, {0, 0}, {50, 26});
    EXPECT_EQ(wide.left, 50);
    EXPECT_EQ(wide.top, 26);
}

TEST(PoemGrid, SelectAllInvertAndClear) {
    PoemGrid grid = makePoemGrid(gbk("明月光霜"), gbk("明光"));
    ASSERT_EQ(ticked(grid), "1010");
    applyGridAction(grid, GridAction::Invert);
    EXPECT_EQ(ticked(grid), "0101");
    applyGridAction(grid, GridAction::CheckAll);
    EXPECT_EQ(ticked(grid), "1111");
    applyGridAction(grid, GridAction::ClearAll);
    EXPECT_EQ(ticked(grid), "0000");
}

TEST_F(PoetryTest, TickedCharactersFormEveryNameWithoutTheSurnameBestFirst) {
    Poem p = poem(5);
    PoemGrid grid = makePoemGrid(p.content, p.marks);  // 明 安 志 德 强 ticked
    grid[2].checked = true;                            // 照: no row in the character table
    std::vector<std::string> names = generate(grid, "李");
    EXPECT_EQ(pool, (std::vector<std::string>{"明", "照", "安", "志", "德", "强", "李"}));
    // Five usable characters, each paired with the seven pool entries; pairs with 李 are left out.
    EXPECT_EQ(names.size(), 5u * 6u);
    const auto& rows = window->rows(ResultList::Poetry);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].columns[ColNumber], std::to_string(i + 1));
        if (i) {
            EXPECT_GE(std::stoi(rows[i - 1].columns[ColScore]), std::stoi(rows[i].columns[ColScore]));
        }
        EXPECT_EQ(names[i].find("李", 3), std::string::npos) << names[i];
    }
    EXPECT_EQ(window->pagesShown, std::vector<GenerationPage>{GenerationPage::Poetry});
    EXPECT_FALSE(window->waitingShown);

    // A ticked 李 adds nothing to the pool.
    grid[0].checked = false;
    for (PoemGridBox& box : grid) box.checked = box.checked && box.character != gbk("照");
    grid.push_back({gbk("李"), true});
    generate(grid, "李");
    EXPECT_EQ(pool, (std::vector<std::string>{"安", "志", "德", "强", "李"}));
}

TEST_F(PoetryTest, NothingTickedListsOnlyTheSurnamesOwnCharacters) {
    PoemGrid grid = makePoemGrid(poem(5).content, "");
    std::vector<std::string> names = generate(grid, "欧阳");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"欧阳欧欧", "欧阳阳欧", "欧阳阳阳"}));
    EXPECT_TRUE(generate(grid, "李").empty());
}

TEST_F(PoetryTest, GenerationCharacterTakesItsPlace) {
    Poem p = poem(5);
    GenerationCharSetting second{true, GenerationCharSetting::Position::Second, gbk("德"), ""};
    std::vector<std::string> names = generate(makePoemGrid(p.content, p.marks), "李", second);
    EXPECT_EQ(names.size(), 5u);  // 德 + each of 明 安 志 德 强
    for (const std::string& name : names) EXPECT_EQ(name.substr(0, 6), "李德") << name;
}

TEST_F(PoetryTest, ANameComesFromTheVerseThatHoldsItsCharacters) {
    const struct {
        int poem;
        const char* given;
        const char* title;
        const char* verse;
    } cases[] = {
        {1, "明光", "静夜思", "床前明月光，疑是地上霜。"},
        {1, "望乡", "静夜思", "举头望明月，低头思故乡。"},
        {1, "光乡", "静夜思", "床前明月光，疑是地上霜。……举头望明月，低头思故乡。"},
        {1, "德明", "静夜思", "床前明月光，疑是地上霜。"},  // 德, a generation character, is not in the poem
        {1, "德强", "静夜思", ""},
        {4, "淑好", "关雎", "窈窕淑女，君子好逑。"},
        {6, "知时", "春夜", "好雨知时节，当春乃发生。"},
    };
    for (const auto& c : cases) {
        PoemNameSource source = poemNameSource(poem(c.poem), gbk(c.given));
        EXPECT_EQ(gbkToUtf8(source.title), c.title);
        EXPECT_EQ(gbkToUtf8(source.verse), c.verse) << c.given;
    }
}

}  // namespace
}  // namespace qinghe
