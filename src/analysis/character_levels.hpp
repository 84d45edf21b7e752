// The level of each character in the 通用规范汉字表 (1 the 3,500 common characters, 2 the next
// 3,000, 3 the rest of the table), for readers that ask about many characters: the table is read
// once and answered from memory.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "store/name_database.hpp"

namespace qinghe {

class CharacterLevels {
public:
    // Reads every row of QH_规范汉字. Throws DatabaseError when the read fails; a database not
    // loaded gives no levels at all.
    static CharacterLevels read(NameDatabase& db);

    // 1, 2 or 3; 0 for a character outside the table (and for any text that is not one
    // two-byte GBK character).
    int of(std::string_view character) const;

private:
    std::vector<uint8_t> byCode_ = std::vector<uint8_t>(0x10000, 0);
};

}  // namespace qinghe
