// The poems of the poetry mode: the poet list (QH_Poet), a poet's poems and one poem by its id
// (QH_全唐诗), and the page that previews a poem. Every poem is read by its id: titles repeat
// (57,603 Tang poems share 49,298 titles), so a title names no poem.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/name_database.hpp"

namespace qinghe {

// One row of a poet's poem list (GBK).
struct PoemTitle {
    int id = 0;
    std::string title;
};

struct Poem {
    int id = 0;
    std::string title;
    std::string poet;
    std::string content;  // the text with its punctuation
    std::string marks;    // the poem's good name characters, each once: the grid ticks them
};

// The poets in the order of the list (OrderId: the Book of Songs and the Songs of Chu first,
// then by number of poems). A filter keeps the poets whose name contains it. Throws
// DatabaseError when the table cannot be read.
std::vector<std::string> readPoets(NameDatabase& db, const std::string& filter = {});

// The poet's poems in the order of the table. A filter keeps the poems whose title or text
// contains it. Throws DatabaseError.
std::vector<PoemTitle> readPoems(NameDatabase& db, const std::string& poet, const std::string& filter = {});

// The poem with this id, or nothing when there is none. Throws DatabaseError.
std::optional<Poem> readPoem(NameDatabase& db, int id);

// The preview page of a poem (GBK HTML, its charset named in a meta element): the poet and the
// title as the page's title and in bold, then the text with a line break after every "。".
std::string poemPreviewPage(const Poem& poem);

}  // namespace qinghe
