// The pages of the main window's page stack 高级选择夹1, in their order. Windows of every
// subsystem name a page by this enum; the core names pages by what they hold.
#pragma once

namespace qinghe {

enum MainPage : int {
    PageModeSelection = 0,    // 模式选择
    PageHighScore = 1,        // 高分模式
    PagePoetry = 2,           // 诗词起名
    PageCombination = 3,      // 组合起名
    PageNickname = 4,         // 起小名
    PageEnglish = 5,          // 起英文名
    PageBazi = 6,             // 生辰八字
    PageScoring = 7,          // 姓名评分
    PageSavedNames = 8,       // 起名记录
    PageSuperAuspicious = 9,  // 超吉模式
    PageClassic = 10,         // 经典模式
    MainPageCount = 11
};

}  // namespace qinghe
