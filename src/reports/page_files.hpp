// The files the pages are written to, in the folder where the program writes its files. Every
// page is written whole, replacing the file; none is ever deleted.
//
//   temp.html            the name report; also the dictionary's character page (and the poem
//                        preview): whichever was written last is what a pane loading it shows
//   temp1.html … 4       the character pages of the 1st to 4th character of a name
//   temp5.html           the surname page of a name
#pragma once

#include <string>

namespace qinghe {

// How many characters of a full name get a page of their own.
inline constexpr int kCharacterPages = 4;

inline std::string reportPageFile() { return "temp.html"; }
// position counts from 1.
inline std::string characterPageFile(int position) { return "temp" + std::to_string(position) + ".html"; }
inline std::string surnamePageFile() { return "temp5.html"; }

}  // namespace qinghe
