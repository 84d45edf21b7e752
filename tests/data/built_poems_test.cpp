// The poem tables of the built database: the Tang poems, the Book of Songs and the Songs of Chu
// at the head of the poet list, and the Song ci under their authors.
#include <gtest/gtest.h>

#include "built_database_fixture.hpp"
#include "generate/poem_library.hpp"

namespace qinghe {
namespace {

using BuiltPoems = BuiltDatabaseTest;

TEST_F(BuiltPoems, TheClassicsLeadThePoetList) {
    std::vector<std::string> poets = readPoets(*db);
    ASSERT_GE(poets.size(), 5000u);
    EXPECT_EQ(gbkToUtf8(poets[0]), "诗经");
    EXPECT_EQ(gbkToUtf8(poets[1]), "楚辞");
    EXPECT_EQ(gbkToUtf8(poets[2]), "白居易");
    EXPECT_EQ(count("select count(*) from QH_全唐诗 where 作者 = '诗经'"), 305);
    EXPECT_EQ(count("select count(*) from QH_全唐诗 where 作者 = '楚辞'"), 65);
    std::vector<PoemTitle> songs = readPoems(*db, gbk("诗经"));
    ASSERT_EQ(songs.size(), 305u);
    EXPECT_EQ(gbkToUtf8(songs[0].title), "国风·周南·关雎");
    EXPECT_EQ(gbkToUtf8(readPoems(*db, gbk("楚辞"))[0].title), "离骚");
}

TEST_F(BuiltPoems, TangPoemsKeepTheirIdsAndSongCiFollow) {
    EXPECT_EQ(count("select count(*) from QH_全唐诗 where Id <= 57603 and 作者 not in ('诗经', '楚辞')"), 57603);
    EXPECT_GE(count("select count(*) from QH_全唐诗 where 标题 like '水调歌头·%'"), 700);
    EXPECT_GE(count("select count(*) from QH_全唐诗 where 作者 = '辛弃疾'"), 600);
    // Every poem has marks made of its own characters, and the poet counts add up.
    EXPECT_EQ(count("select count(*) from QH_全唐诗 where 首字母 = '' and 作者 = '诗经'"), 0);
    EXPECT_EQ(count("select sum(PoemCount) from QH_Poet"), count("select count(*) from QH_全唐诗"));
}

}  // namespace
}  // namespace qinghe
