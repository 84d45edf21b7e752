#include "app/character_settings_store.hpp"

#include "store/gbk_text.hpp"

namespace qinghe {
namespace {

struct Keys {
    std::string excluded = gbk("不用的字");
    std::string avoidUnfortunate = gbk("避开寓意不好的字");
    std::string elderNames = gbk("长辈名讳");
    std::string avoidElderSound = gbk("同音也避开");
    std::string commonOnly = gbk("不用生僻字");
    std::string mustContain = gbk("名字必须包含");
    std::string orderByLikeness = gbk("同分时按用字排序");
    std::string dropPoorSound = gbk("音律不佳的不列出");
};

const Keys& keys() {
    static const Keys k;
    return k;
}

// A switch as stored: "1" on, "0" off; a missing key keeps the default.
bool readSwitch(const SettingsFile& file, const std::string& key, bool byDefault) {
    const std::string value = file.value(settingsSection(), key);
    return value.empty() ? byDefault : settingNumber(value) != 0;
}

}  // namespace

CharacterSettings restoreCharacterSettings(const SettingsFile& file) {
    const std::string& section = settingsSection();
    const CharacterSettings defaults;
    CharacterSettings s;
    s.excluded = file.value(section, keys().excluded);
    s.avoidUnfortunate = readSwitch(file, keys().avoidUnfortunate, defaults.avoidUnfortunate);
    s.elderNames = file.value(section, keys().elderNames);
    s.avoidElderSound = readSwitch(file, keys().avoidElderSound, defaults.avoidElderSound);
    s.commonOnly = readSwitch(file, keys().commonOnly, defaults.commonOnly);
    s.mustContain = file.value(section, keys().mustContain);
    s.orderByLikeness = readSwitch(file, keys().orderByLikeness, defaults.orderByLikeness);
    s.dropPoorSound = readSwitch(file, keys().dropPoorSound, defaults.dropPoorSound);
    return s;
}

void storeCharacterSettings(SettingsFile& file, const CharacterSettings& s) {
    const std::string& section = settingsSection();
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    file.setValue(section, keys().excluded, s.excluded);
    file.setValue(section, keys().avoidUnfortunate, flag(s.avoidUnfortunate));
    file.setValue(section, keys().elderNames, s.elderNames);
    file.setValue(section, keys().avoidElderSound, flag(s.avoidElderSound));
    file.setValue(section, keys().commonOnly, flag(s.commonOnly));
    file.setValue(section, keys().mustContain, s.mustContain);
    file.setValue(section, keys().orderByLikeness, flag(s.orderByLikeness));
    file.setValue(section, keys().dropPoorSound, flag(s.dropPoorSound));
}

}  // namespace qinghe
