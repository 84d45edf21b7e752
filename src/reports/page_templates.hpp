// The templates of the pages the program writes, as written in src/reports/templates (UTF-8).
// The build carries them into the program (embed_templates.cmake).
#pragma once

#include <string_view>

namespace qinghe {

std::string_view nameReportTemplateUtf8();
std::string_view characterPageTemplateUtf8();
std::string_view surnamePageTemplateUtf8();

}  // namespace qinghe
