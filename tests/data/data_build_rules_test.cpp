#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "character_rules.hpp"
#include "character_table.hpp"
#include "common_words.hpp"
#include "fixture_database.hpp"
#include "meanings.hpp"
#include "opencc_converter.hpp"
#include "poem_tables.hpp"
#include "record_file.hpp"
#include "text_tables.hpp"
#include "unihan.hpp"

namespace namedata {
namespace {

TEST(KangxiStrokes, FullRadicalFormsAndSpecialCases) {
    struct Case {
        char32_t character;
        const char* radicalStroke;
        int total;
        char32_t fullRadical;  // the unified ideograph of the radical
        int expected;
    } cases[] = {
        {U'河', "85.5", 8, U'水', 9},     // 氵 counts as 水
        {U'陽', "170.9", 12, U'阜', 17},  // 阝 on the left counts as 阜
        {U'郭', "163.8", 10, U'邑', 15},  // 阝 on the right counts as 邑
        {U'玲', "96.5", 9, U'玉', 10},    // 王 as a component counts as 玉
        {U'萬', "140.9", 12, U'艸', 15},  // 艹 counts as 艸
        {U'遠', "162.10", 13, U'辵', 17}, // 辶 counts as 辵
        {U'王', "96.-1", 4, U'玉', 4},    // a short or side form alone counts its own strokes
        {U'阝', "170.0", 2, U'阜', 2},
        {U'水', "85.0", 4, U'水', 4},
        {U'瓦', "98.0", 4, U'瓦', 5},     // a radical itself counts as the radical
        {U'鬼', "194.0", 9, U'鬼', 10},
        {U'鼎', "206.0", 12, U'鼎', 13},
        {U'龜', "213.0", 17, U'龜', 16},
        {U'廴', "54.0", 2, U'廴', 3},
        {U'禸', "114.0", 4, U'禸', 5},
        {U'四', "31.2", 5, U'囗', 4},     // numerals count their value
        {U'十', "24.0", 2, U'十', 10},
    };
    for (const Case& c : cases) {
        auto rs = parseRadicalStroke(c.radicalStroke);
        ASSERT_TRUE(rs) << c.radicalStroke;
        EXPECT_EQ(kangxiStrokes(c.character, *rs, c.total, c.fullRadical), c.expected) << c.radicalStroke;
    }
    EXPECT_FALSE(parseRadicalStroke("300.1"));
    EXPECT_FALSE(parseRadicalStroke("abc"));
    EXPECT_TRUE(parseRadicalStroke("120'.3")->simplified);
}

TEST(TodaysReadings, StandardDictionaryFirstWithTheUsualReadingInFront) {
    UnihanData data;
    parseUnihanText(
        "U+8FF9\tkMandarin\tjī\nU+8FF9\tkXHC1983\t0518.030:jī\nU+8FF9\tkTGHZ2013\t158.100:jì\n"
        "U+884C\tkMandarin\txíng\nU+884C\tkTGHZ2013\t131.140:háng 136.100:héng 408.120:xíng\n"
        "U+884C\tkXHC1983\t0442.080:háng 0443.050:hàng 0460.010:xìng 1290.030:xíng\n"
        "U+5353\tkMandarin\tzhuō\nU+5353\tkTGHZ2013\t489.180:zhuó\n"
        "U+4E86\tkMandarin\tle\nU+4E86\tkTGHZ2013\t212.080:le 223.010,223.020:liǎo\n"
        "U+5E27\tkMandarin\tzhèng\nU+5E27\tkXHC1983\t1478.020:zhèng 1478.030:zhēng\n"
        "U+3400\tkMandarin\tqiū\nU+3400\tkHanyuPinyin\t10019.020:tiàn,qiū\n",
        data);
    using Readings = std::vector<std::string>;
    EXPECT_EQ(todaysReadings(data[U'迹']), (Readings{"jì"}));                     // the standard's reading
    EXPECT_EQ(todaysReadings(data[U'行']), (Readings{"xíng", "háng", "héng"}));   // the usual one in front
    EXPECT_EQ(todaysReadings(data[U'卓']), (Readings{"zhuó"}));
    EXPECT_EQ(todaysReadings(data[U'了']), (Readings{"le", "liǎo"}));
    EXPECT_EQ(todaysReadings(data[U'帧']), (Readings{"zhèng", "zhēng"}));         // no kTGHZ2013: kXHC1983
    EXPECT_EQ(todaysReadings(data[U'\u3400']), (Readings{"qiū", "tiàn"}));       // neither: kMandarin first
}

TEST(SplitPinyin, InitialsFinalsAndToneMarks) {
    struct Case {
        const char* toned;
        const char* plain;
        const char* initial;
        const char* final;
    } cases[] = {{"zhāng", "zhang", "zh", "ang"}, {"ān", "an", "", "an"}, {"ōu", "ou", "", "ou"},
                 {"lǜ", "lv", "l", "v"},          {"yī", "yi", "y", "i"}, {"shuǐ", "shui", "sh", "ui"},
                 {"é", "e", "", "e"},             {"ń", "n", "", "n"}};
    for (const Case& c : cases) {
        PinyinParts p = splitPinyin(c.toned);
        EXPECT_EQ(p.plain, c.plain);
        EXPECT_EQ(p.initial, c.initial) << c.toned;
        EXPECT_EQ(p.final, c.final) << c.toned;
    }
}

TEST(ElementOf, MeaningRadicalFirstThenTheSoundOfTheInitial) {
    auto rs = [](const char* text) { return *parseRadicalStroke(text); };
    EXPECT_EQ(elementOf(rs("85.5"), "h"), "水");    // 河
    EXPECT_EQ(elementOf(rs("173.5"), "l"), "水");   // 雷
    EXPECT_EQ(elementOf(rs("140.6"), "c"), "木");   // 草
    EXPECT_EQ(elementOf(rs("167'.5"), "q"), "金");  // 钱
    EXPECT_EQ(elementOf(rs("72.4"), "m"), "火");    // 明
    EXPECT_EQ(elementOf(rs("112.5"), "p"), "土");   // 破
    EXPECT_EQ(elementOf(rs("30.3"), "m"), "水");    // 名: lips
    EXPECT_EQ(elementOf(rs("30.3"), "d"), "火");    // tongue
    EXPECT_EQ(elementOf(rs("30.3"), "g"), "木");    // molars
    EXPECT_EQ(elementOf(rs("30.3"), "zh"), "金");   // teeth
    EXPECT_EQ(elementOf(rs("40.3"), ""), "土");     // 安: no initial, throat
}

TEST(DisplayRadical, SideFormsAndSimplifiedRadicals) {
    EXPECT_EQ(displayRadical(*parseRadicalStroke("85.5"), "水"), "氵");
    EXPECT_EQ(displayRadical(*parseRadicalStroke("85.0"), "水"), "水");
    EXPECT_EQ(displayRadical(*parseRadicalStroke("120'.3"), "纟"), "纟");
    EXPECT_EQ(displayRadical(*parseRadicalStroke("72.4"), "日"), "日");
}

TEST(RecordFile, FieldsParagraphsAndFaults) {
    std::string text =
        "# comment\n【李】\n姓氏起源：第一段\n第二段\n聚集地: 各地\n历史名人：李白（诗人）\n\n【王】\n"
        "姓氏起源：起源\n聚集地：北方\n历史名人：王羲之\n";
    auto records = parseRecords(text, {"姓氏起源", "聚集地", "历史名人"}, "t");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, "李");
    EXPECT_EQ(records[0].field("姓氏起源"), "第一段<br>第二段");
    EXPECT_EQ(records[0].field("聚集地"), "各地");
    EXPECT_THROW(parseRecords("【李】\n姓氏起源：x\n", {"姓氏起源", "聚集地"}, "t"), std::runtime_error);
    EXPECT_THROW(parseRecords("text first\n【李】\n", {"姓氏起源"}, "t"), std::runtime_error);
}

TEST(EnglishNames, IndexFromTheNamedKeyOrTheFirstLetters) {
    qinghe::testing::TempFolder folder;
    auto build = [&](const std::string& rows) {
        std::ofstream(folder.path() / "english_names.tsv")
            << "Name\tSex\tCnword\tLanguag\tMean\tMorphology\tKey\n" << rows;
        auto file = std::make_unique<DataFile>(folder.path() / "names.db");
        buildEnglishNameTable(folder.path(), *file);
        return file;
    };
    auto file = build(
        "Jade\t2\t杰德\t西班牙语\t玉石\t\n"
        "Jade\t2\t杰德\t西班牙语\t玉石\t\tzh\n"
        "Jade\t2\t杰德\t西班牙语\t玉石\t\tg\n"
        "Thomas\t1\t托马斯\t阿拉姆语\t双胞胎\tTom\n"
        "Gale\t3\t盖尔\t古英语\t快乐的\t\t\n");
    const std::pair<const char*, const char*> rows[] = {
        {"Jade", "EIndex = 'j' and EIndex2 = ''"},  {"Jade", "EIndex = 'z' and EIndex2 = 'zh'"},
        {"Jade", "EIndex = 'g' and EIndex2 = ''"},  {"Thomas", "EIndex = 't' and EIndex2 = 'th'"},
        {"Gale", "EIndex = 'g' and EIndex2 = ''"}};
    for (const auto& [name, index] : rows)
        EXPECT_EQ(file->count(std::string("select count(*) from QH_EName where Name = '") + name + "' and " + index), 1)
            << name << ": " << index;
    EXPECT_EQ(file->count("select count(*) from QH_EName where NameLength = '4' and Sex = 2"), 3);
    file.reset();

    for (const char* faulty : {"Gale\t3\tx\tx\tx\t\nGale\t3\tx\tx\tx\t\tg\n",  // twice under g
                               "Jade\t2\tx\tx\tx\t\nJade\t3\tx\tx\tx\t\tzh\n",  // rows that disagree
                               "Jade\t2\tx\tx\tx\t\tj\n",                        // j is never a sound key
                               "Jade\t2\tx\tx\tx\t\tZH\n",
                               "Jade\t2\tx\tx\tx\n"})
        EXPECT_THROW(build(faulty), std::runtime_error) << faulty;
}

TEST(Poems, ConvertedToSimplifiedAndMarkedWithNameCharacters) {
    OpenccConverter toSimplified("t2s.json");
    EXPECT_EQ(toSimplified.convert("秦川雄帝宅，函谷壯皇居。"), "秦川雄帝宅，函谷壮皇居。");
    EXPECT_EQ(nameCharacterMarks("床前明月光，疑是地上霜。明月", {"明", "月", "光", "霜"}), "明月光霜");
    OpenccConverter toTraditional("s2t.json");
    EXPECT_EQ(traditionalForm("万", toTraditional), "萬");
    EXPECT_EQ(traditionalForm("余", toTraditional), "余");  // the surname keeps its own form
}

TEST(Meanings, FilesOfTheFolderInNameOrder) {
    MeaningTable table = readMeaningsFolder(QINGHE_DATA_TEST_FIXTURES "/meanings");
    ASSERT_EQ(table.size(), 3u);  // notes.md is not read
    EXPECT_EQ(table.at("明").senses, "①光亮。②清楚。");
    EXPECT_EQ(table.at("明").forNames, "用于人名：寓意光明。");
    EXPECT_EQ(table.at("逝").forNames, "");
    EXPECT_EQ(table.at("安").forNames, "用于人名：寓意平安。");  // byte-order mark, ASCII colon, CRLF
    EXPECT_NE(table.at("安").place.find("2-second.txt:1"), std::string::npos);

    EXPECT_EQ(basicExplanationText(&table.at("明"), "bright"), "①光亮。②清楚。\n用于人名：寓意光明。");
    EXPECT_EQ(basicExplanationText(&table.at("逝"), "pass away"), "①过去。②死去。");
    EXPECT_EQ(basicExplanationText(nullptr, "bright; clear"), "英文释义（Unihan）：bright; clear");
    EXPECT_EQ(basicExplanationText(nullptr, ""), "");
    EXPECT_TRUE(readMeaningsFolder("/nonexistent").empty());
}

TEST(Meanings, FaultsStopTheBuildNamingTheLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"明\t①光亮。\n明\t①清楚。\n", "t:2: 明 is already explained at t:1"},
        {"明 ①光亮。\n", "t:1: expected"},
        {"明\t①光亮。\t用于人名：x\textra\n", "t:1: expected"},
        {"明亮\t①光亮。\n", "t:1: the first field"},
        {"明\t光亮。\n", "t:1: the senses of 明 must start with ①"},
        {"明\t①光亮。③清楚。\n", "t:1: the senses of 明 are not numbered"},
        {"明\t①光亮。\t寓意光明\n", "t:1: the third field"},
    };
    for (const auto& [text, message] : faults) {
        MeaningTable table;
        try {
            parseMeanings(text, "t", table);
            ADD_FAILURE() << "no fault found in " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(WordSenses, TodaysSensesFirstWithoutExamplesOrClassicalSenses) {
    using Senses = std::vector<std::string>;
    const struct {
        const char* word;
        const char* explanation;
        Senses expected;
    } cases[] = {
        // The historical form: an extended sense with 指 goes after the plain ones.
        {"明天", "1.指月光满天。 \n2.今天的下一天。 \n3.不远的将来;未来。", {"今天的下一天", "不远的将来；未来", "指月光满天"}},
        // Classical quotes, old times and cross-references are left out.
        {"小子", "1.平民百姓。《书．酒诰》\"文王诰教小子\"。 \n2.学生;晩辈。", {"学生；晩辈"}},
        {"明知", "1.明智。知，通\"智\"。", {}},
        {"明媸", "1.同\"明蚩\"。", {}},
        // Today's use first; the figurative sense after ◇ is a sense of its own.
        {"欣欣向荣", "1.草木生长茂盛貌。 \n2.今多用以比喻事业的蓬勃发展。", {"今多用以比喻事业的蓬勃发展", "草木生长茂盛貌"}},
        {"浩浩荡荡", "原形容水势广大的样子◇形容事物的广阔壮大。", {"形容事物的广阔壮大", "原形容水势广大的样子"}},
        // The modern form: the synonyms before an example that runs on; without its first sense
        // the word is not shown.
        {"消逝", "消失；逝去；看不见消逝的红头巾｜看着他的背影渐渐消逝在远处。", {"消失；逝去"}},
        {"分明", "①清楚黑白～ㄧ爱憎～。②明明；显然。", {}},
        {"宇宙", "①天地万物的总称。语出《庄子》。②书名。", {"天地万物的总称"}},
        {"浩然", "〈方〉①形容广阔，盛大。②形容正大刚直。", {"形容广阔，盛大", "形容正大刚直"}},
        // An idiom: the gloss of its parts is skipped, the figurative sense follows.
        {"烟波浩渺", "烟波雾霭苍茫的水面；浩渺水面辽阔。形容烟雾笼罩的江湖水面广阔无边。", {"形容烟雾笼罩的江湖水面广阔无边"}},
        {"冷灰爆豆", "在冷灰中爆豆。比喻方法不对，白费力气。", {"在冷灰中爆豆", "比喻方法不对，白费力气"}},
        // A person's name; Latin letters; a lost character.
        {"孟浩然", "唐代诗人。字浩然，襄州襄阳(今属湖北)人。", {}},
        {"分子", "1.见〖分数〗。 \n2.另见fènzǐ。 \n3.物质中能够独立存在的最小微粒。", {"物质中能够独立存在的最小微粒"}},
    };
    for (const auto& c : cases) EXPECT_EQ(wordSenses(c.word, c.explanation), c.expected) << c.word;
}

TEST(CommonWords, MostFrequentWordsContainingTheCharacter) {
    CommonWords words(parseWordFrequencies("明天 3264 t\n明白 10875 nr\n光明 1219 n\n明知 897 v\n明媸 3 nr\n"
                                           "聪明 2068 a\n天明 300 t\n"));
    words.addExplanations(R"({"明天":"1.指月光满天。 \n2.今天的下一天。 \n3.不远的将来;未来。",
                              "明白":"1.清楚;明确。 \n2.确实。","明知":"1.明智。知，通\"智\"。",
                              "明媸":"1.同\"明蚩\"。","明亮":"1.光亮。"})");
    words.addExplanations(R"({"天明":"1.天亮。","明天":"1.后来的解释不算。"})");
    EXPECT_EQ(words.linesFor("明"), "明白：①清楚；明确。②确实。\n明天：①今天的下一天。②不远的将来；未来。\n天明：天亮。");
    EXPECT_EQ(words.linesFor("明", 1), "明白：①清楚；明确。②确实。");
    EXPECT_EQ(words.linesFor("天"), "明天：①今天的下一天。②不远的将来；未来。\n天明：天亮。");
    EXPECT_EQ(words.linesFor("光"), "");  // 光明 has no explanation
    EXPECT_EQ(words.wordCount(), 3u);
}

TEST(CommonWords, OurSensesComeBeforeTheSourcesAndBadLinesStopTheBuild) {
    CommonWords words(parseWordFrequencies("明天 3264 t\n光明 1219 n\n"));
    for (const auto& [word, senses] : readOurWordSenses(QINGHE_DATA_TEST_FIXTURES "/words"))
        words.addOurSenses(word, senses);
    words.addExplanations(R"({"明天":"1.指月光满天。","光明":"1.明亮的光线。"})");
    EXPECT_EQ(words.linesFor("明"), "明天：今天的下一天。\n光明：①亮光。②比喻正义或有希望的。");
    EXPECT_THROW(words.addOurSenses("明媸", "美丑。"), std::runtime_error);  // not in jieba's words

    qinghe::testing::TempFolder bad;
    for (const char* line : {"明天 今天的下一天。", "明天\t今天的下一天", "明天\t①今天。③后天。", "明\t亮。",
                             "明天\t今天的下一天。\n明天\t明日。"}) {  // the last: a word given twice
        std::ofstream(bad.path() / "a.txt") << line << "\n";
        EXPECT_THROW(readOurWordSenses(bad.path()), std::runtime_error) << line;
    }
}

TEST(Unihan, ParsesTheFieldsItNeeds) {
    UnihanData data;
    parseUnihanText("U+738B\tkRSKangXi\t96.-1\nU+738B\tkTotalStrokes\t4\nU+738B\tkCangjie\tMG\n", data);
    ASSERT_EQ(data.count(U'王'), 1u);
    EXPECT_EQ(data[U'王'].get("kRSKangXi"), "96.-1");
    EXPECT_EQ(data[U'王'].get("kCangjie"), "");
    EXPECT_THROW(readUnihanFolder("/nonexistent"), std::runtime_error);
}

}  // namespace
}  // namespace namedata
