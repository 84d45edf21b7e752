// What a text box of the program takes: at most so many characters, and only characters that GBK
// holds, since every text is kept and compared as GBK. A character outside GBK (😀, 𠀀) is refused
// where it is typed or pasted, with a short tip that says why, instead of turning into "?".
#pragma once

class QLineEdit;

namespace qinghe {

// The lengths of the program's boxes.
inline constexpr int kSurnameLength = 2;       // 李, 欧阳
inline constexpr int kGivenNameLength = 4;
inline constexpr int kCombinationLength = 100;  // every pair of them is a candidate

// Sets the box's maximum length and its GBK validator.
void limitTextBox(QLineEdit* box, int maxLength);

}  // namespace qinghe
