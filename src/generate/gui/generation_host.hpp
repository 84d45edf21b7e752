// What the generation commands need from the window that holds their pages: the shared objects,
// the first page's inputs, and the few things of the window frame they change (the page shown,
// the 模式选择 command, the status bar). The main window implements it.
#pragma once

#include <QString>

#include "gui/birth_inputs.hpp"
#include "gui/main_page.hpp"

class QStatusBar;
class QWidget;

namespace qinghe {

class LoadStatus;
class NameDatabase;
struct CharacterSettings;
struct GenerationCharSetting;

class GenerationHost {
public:
    virtual ~GenerationHost() = default;

    // The window that message boxes and the waiting window belong to.
    virtual QWidget* hostWindow() = 0;
    virtual NameDatabase& database() = 0;
    virtual LoadStatus& loadStatus() = 0;
    virtual BirthInputs birthInputs() = 0;
    virtual const GenerationCharSetting& generationChar() = 0;
    // 用字设置, which the dialog changes and the jobs read.
    virtual CharacterSettings& characterSettings() = 0;
    virtual void showPage(MainPage page) = 0;
    // The toolbar's button 模式选择, and with menuToo the item of 操作菜单 as well.
    virtual void setModeSelectionEnabled(bool enabled, bool menuToo) = 0;
    virtual QStatusBar* hostStatusBar() = 0;
    // The folder that holds data/ (the exports go there when it can be written).
    virtual QString programFolder() = 0;
    // The address of the dictionary service that says English names (the setting 发音网址), or
    // empty for the program's own voice.
    virtual QString pronunciationAddress() = 0;
};

}  // namespace qinghe
