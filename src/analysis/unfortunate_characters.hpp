// The characters whose meaning is unfortunate in a child's name (death and burial, illness,
// disaster, loss, ugliness, evil, crime, lowliness, bodily waste, grief, plainly vulgar readings),
// each with the reason a parent would give. The list is ours, kept in
// data/content/unfortunate_chars.txt and carried by the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

struct UnfortunateCharacter {
    std::string character;  // GBK, one character
    std::string category;   // 死亡丧葬, 疾病伤残 … (GBK)
    std::string reason;     // a short reason in plain Chinese (GBK)
    // True for a character that is fine alone and reads vulgarly only doubled (机 in 机机);
    // false for one that is kept out of every name.
    bool doubledOnly = false;
};

// Every entry, in the order of the file.
const std::vector<UnfortunateCharacter>& unfortunateCharacters();

// The entry of a character (GBK), or nullptr when it is not on the list.
const UnfortunateCharacter* findUnfortunate(std::string_view character);

}  // namespace qinghe
