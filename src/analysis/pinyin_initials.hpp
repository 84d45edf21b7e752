// The first letter of each character's pinyin ("m" for 明, "z" for 张), for finding names by
// their initials: the filter boxes of the name lists take "mx" for 明轩.
#pragma once

#include <string_view>
#include <vector>

#include "store/name_database.hpp"

namespace qinghe {

class PinyinInitials {
public:
    // Reads the main reading (拼音1) of every row of the character table. Throws DatabaseError
    // when the read fails; a database not loaded gives no letters.
    static PinyinInitials read(NameDatabase& db);

    // The lower-case first letter of the character's main reading, or 0 when it has none (a
    // character the table lacks, a letter, any text that is not one two-byte GBK character).
    char of(std::string_view character) const;

private:
    std::vector<char> byCode_ = std::vector<char>(0x10000, 0);
};

}  // namespace qinghe
