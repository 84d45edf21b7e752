// The rules by which the data build turns the collections of chinese-poetry into poem rows.
#include <gtest/gtest.h>

#include "poem_tables.hpp"

namespace namedata {
namespace {

std::vector<std::string> titles(const std::vector<PoemText>& poems) {
    std::vector<std::string> out;
    for (const PoemText& p : poems) out.push_back(p.poet + "|" + p.title + "|" + p.content);
    return out;
}

TEST(PoemCollections, EachCollectionNamesItsPoemsItsOwnWay) {
    EXPECT_EQ(titles(readBookOfSongs(R"([{"title":"关雎","chapter":"国风","section":"周南",
                                          "content":["关关雎鸠，在河之洲。","窈窕淑女，君子好逑。"]},
                                         {"title":"文王","chapter":"大雅","section":"文王之什","content":["文王在上。"]}])")),
              (std::vector<std::string>{"诗经|国风·周南·关雎|关关雎鸠，在河之洲。窈窕淑女，君子好逑。",
                                        "诗经|大雅·文王之什·文王|文王在上。"}));
    EXPECT_EQ(titles(readSongsOfChu(R"([{"title":"离骚","section":"离骚","author":"屈原","content":["帝高阳之苗裔兮，"]},
                                        {"title":"湘夫人","section":"九歌","author":"屈原","content":["帝子降兮北渚。"]}])")),
              (std::vector<std::string>{"楚辞|离骚|帝高阳之苗裔兮，", "楚辞|九歌·湘夫人|帝子降兮北渚。"}));
    EXPECT_EQ(titles(readSongCi(R"([{"author":"晏殊","rhythmic":"浣溪沙","paragraphs":["一曲新词酒一杯，去年天气旧亭台。"]},
                                    {"author":"无名氏","rhythmic":"失调名","paragraphs":["春又老。"]}])")),
              (std::vector<std::string>{"晏殊|浣溪沙·一曲新词酒一杯|一曲新词酒一杯，去年天气旧亭台。",
                                        "无名氏|失调名·春又老|春又老。"}));
    EXPECT_EQ(titles(readTangPoems(R"([{"title":"靜夜思","author":"李白","paragraphs":["床前明月光，","疑是地上霜。"]}])")),
              (std::vector<std::string>{"李白|靜夜思|床前明月光，疑是地上霜。"}));
}

TEST(PoemCollections, SimplifiedFormsThatGbkLacksKeepTheSourceForm) {
    OpenccConverter toSimplified("t2s.json");
    const std::string source = "駉駉牡馬，在坰之野。";
    EXPECT_EQ(keepGbkForms(source, toSimplified.convert(source)), "駉駉牡马，在坰之野。");
    EXPECT_EQ(keepGbkForms("秦川雄帝宅", "秦川雄帝宅"), "秦川雄帝宅");
    EXPECT_EQ(keepGbkForms("ab", "𬳶"), "𬳶");  // lengths differ: the simplified text as it is
}

}  // namespace
}  // namespace namedata
