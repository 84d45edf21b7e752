// Where a name of the poetry mode comes from: the poem's title, as the name report says it
// ("出自《关雎》"), and the verse that holds the name's characters, as the result list shows it
// when the pointer rests on the name.
#pragma once

#include <string>

#include "generate/poem_library.hpp"

namespace qinghe {

struct PoemNameSource {
    std::string title;  // GBK, without 《》
    std::string verse;  // GBK, "" when the poem holds none of the name's characters
};

// The source of a given name made from the poem's characters.
PoemNameSource poemNameSource(const Poem& poem, const std::string& givenName);

// The name a poem goes by where a name is said to come from it: the title without the chapter
// and section of the Book of Songs ("关雎" for "国风·周南·关雎"); other titles as they are (a
// Tang title may hold "·" in its notes).
std::string poemSourceTitle(const Poem& poem);

// The verse of the poem that holds the given name's characters: the first sentence (up to "。",
// "！", "？" or "；") that holds all of them; where none does, the sentences of the characters
// one by one, joined by "……". A character the poem lacks (a generation character) is passed
// over; "" when the poem holds none of them.
std::string verseHolding(const std::string& content, const std::string& givenName);

}  // namespace qinghe
