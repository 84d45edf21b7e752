// The text work that every page builder shares: escaping, plain explanations made into HTML, and
// filling a template's placeholders. Texts are GBK, walked by whole characters, so that a second
// byte of a Chinese character is never taken for a brace or a bar.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "analysis/text_helpers.hpp"  // escapeHtml

namespace qinghe {

// Plain text whose lines are separated by "\n" (the explanations of the character table) as
// HTML: escaped, and each line feed written as <br>.
std::string linesToHtml(std::string_view text);

// Every occurrence of one ASCII character replaced by a text.
std::string replaceCharacter(std::string_view text, char from, std::string_view to);

// Placeholder names (without their braces) and the texts that replace them.
using Placeholders = std::map<std::string, std::string, std::less<>>;

// The template with every "{name}" whose name is listed replaced by its text, each occurrence.
// Other braces (the style sheet's) stay as they are, and a text put in is not searched again,
// so a value that happens to look like a placeholder is shown as it is.
std::string fillPlaceholders(std::string_view pageTemplate, const Placeholders& values);

// A page as the program writes it (GBK, its meta charset saying so) as UTF-8 with a meta
// charset that says UTF-8: the form the command-line tool prints.
std::string pageInUtf8(const std::string& gbkPage);

}  // namespace qinghe
