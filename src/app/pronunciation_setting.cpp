#include "app/pronunciation_setting.hpp"

#include "app/settings_file.hpp"
#include "gui/qt_text.hpp"
#include "store/gbk_text.hpp"

namespace qinghe {

QString pronunciationAddressSetting() {
    // Read when a name is said, so that an address written into the file while the program runs
    // counts at once (the program keeps keys it does not write when it saves its settings).
    SettingsFile settings(defaultSettingsPath());
    settings.load();
    return toQString(settings.value(settingsSection(), gbk("发音网址"))).trimmed();
}

}  // namespace qinghe
