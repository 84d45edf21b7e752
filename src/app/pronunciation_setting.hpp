// The setting 发音网址: the address of a dictionary service that says English names
// (http://host[:port][/path], asked for ADDRESS/s?wd=NAME). It has no control in the window; a
// user who has such a service writes the line into the settings file. Empty by default: the
// program's own voice says the names.
#pragma once

#include <QString>

namespace qinghe {

// The value as the settings file holds it now, blanks around it removed.
QString pronunciationAddressSetting();

}  // namespace qinghe
