#include "cli/cli_command.hpp"

namespace qinghe::cli {

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {"score", "SURNAME GIVEN",
         "Scores a full name by the five grids: prints a header line and the name's row\n"
         "(姓名 简体笔划 繁体笔划 五行 五格 三才 评分, tab-separated), then the six luck\n"
         "words (天格 人格 地格 总格 外格 三才) and the advice, one per line; then its\n"
         "sound: 拼音 (with tones), 平仄, and 音律: each warning on a line (无不妥 for none).",
         runScore},
        {"char", "X",
         "Prints every attribute of the character X from the character table, one\n"
         "field<TAB>value per line, and whether the program can use it in names.",
         runChar},
        {"bazi", "YYYY-MM-DD HH",
         "Prints the eight-character reading of the birth date and hour (0-23, UTC+8) as\n"
         "the 生辰八字 page shows it: dates, pillars, elements, na-yin, zodiac advice.",
         runBazi},
        {"pillars", "YYYY-MM-DD HH",
         "Prints the year, month, day and hour pillars, the lunar month and the lunar day\n"
         "of the moment on one line, tab-separated.",
         runPillars},
        {"terms", "YYYY",
         "Prints the 24 solar terms of the year (1901-2048), one per line:\n"
         "name<TAB>YYYY-MM-DD HH:MM:SS in UTC+8.",
         runTerms},
        {"generate", "MODE [OPTIONS]",
         "Runs a generation mode and prints its names as tab-separated rows\n"
         "(编号 姓名 简体笔划 繁体笔划 五行 五格 三才 评分), best first; classic prints its text.\n"
         "MODE: high, classic, super, combination, nickname, poetry. Options:\n"
         "  --surname S (required)   --sex 男|女 (男)   --length 1|2 (2)\n"
         "  --gen-char X --gen-pos 2|3   a fixed generation character at place 2 or 3\n"
         "  --chars TEXT             the characters to combine (combination); the poem's\n"
         "                           characters to tick (poetry; default: its marked ones)\n"
         "  --poem ID                the poem whose characters make the names (poetry)\n"
         "  --nickname AA|小A|A儿|阿A  the nickname pattern (AA)\n"
         "  --second E, --third E, --all-required E, --all-forbidden E\n"
         "                           element filters of super (E: some of 金木水火土); a filter\n"
         "                           given means its box is checked; default: all required\n"
         "  --seed N                 repeatable shuffles\n"
         "用字设置 (characters the user typed or ticked only meet --exclude and --avoid):\n"
         "  --exclude TEXT           characters no name may hold\n"
         "  --avoid NAMES            the elders' names: their characters are avoided;\n"
         "  --avoid-sound            with it, every character read like one of them too\n"
         "  --must X                 a character every given name holds (not nicknames)\n"
         "  --common-only            levels 1 and 2 of the 通用规范汉字表 only\n"
         "  --keep-unfortunate       let in the characters of our unfortunate list\n"
         "  --sound-ok               leave out names with a warning of their sound\n"
         "Names of equal score come most name-like first, first characters varied.",
         runGenerate},
        {"english", "--name NAME [--style 男|女|中] [--length MIN-MAX]",
         "Prints the English names proposed for the Chinese given name NAME by its first\n"
         "sound, for the style 男 (default), 女 or 中, as tab-separated rows\n"
         "(编号 英文名 中文读音 相关含义). --length keeps the names of MIN to MAX letters\n"
         "(each 3 to 6; 3 also takes shorter names, 6 longer ones; default 3-6).",
         runEnglish},
        {"articles", "[CATEGORY [N] | --search WORDS]",
         "The article library: without arguments the 45 categories with their number of\n"
         "articles (category<TAB>count); with a category its numbered titles (N<TAB>title);\n"
         "with a category and N that article's page as HTML (UTF-8); with --search the\n"
         "articles holding every word in title or text (category<TAB>title).",
         runArticles},
        {"report", "SURNAME GIVEN",
         "Prints the name report of the full name as UTF-8 HTML: the characters, the five\n"
         "grids with their explanations, the three talents and the score.",
         runReport},
        {"page", "X",
         "Prints the dictionary page of the character X as UTF-8 HTML.",
         runPage},
        {"surname", "SURNAME",
         "Prints the page of the surname (origin, regions, famous bearers) as UTF-8 HTML.",
         runSurname},
        {"poets", "[TEXT]",
         "Lists the poets of the poetry mode in the order of its list, one per line;\n"
         "with TEXT only those whose name holds it.",
         runPoets},
        {"poems", "POET",
         "Lists the poems of a poet: id<TAB>title, one per line.",
         runPoems},
        {"poem", "ID",
         "Prints a poem: its title, its poet, then its text, a line for each sentence.",
         runPoem},
    };
    return commands;
}

}  // namespace qinghe::cli
