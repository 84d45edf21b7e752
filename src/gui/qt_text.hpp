// The one crossing between the program's GBK texts and Qt's QString, and between Qt's file names
// and the core's paths. Every widget text goes through these functions; nothing else in the
// windows converts encodings.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace qinghe {

// GBK to QString. A byte sequence that is not GBK gives the empty string.
QString toQString(const std::string& gbkText);

// QString to GBK. Characters that GBK cannot hold become "?".
std::string toGbk(const QString& text);

// A file name as the core takes it. File names are never GBK: they keep every character the
// file system allows (søren, 😀).
std::filesystem::path toPath(const QString& fileName);

}  // namespace qinghe
