// 用字设置 in the settings file: a key of its own per setting in the section 设置. A key that is
// missing (a settings file of an earlier version) leaves the setting at its default.
#pragma once

#include "app/settings_file.hpp"
#include "generate/character_settings.hpp"

namespace qinghe {

CharacterSettings restoreCharacterSettings(const SettingsFile& file);
void storeCharacterSettings(SettingsFile& file, const CharacterSettings& settings);

}  // namespace qinghe
