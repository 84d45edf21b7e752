// What the page 诗词起名 does before and around a poetry job: the poet list and its filter, the
// poet's poems and theirs, the preview of the selected poem, the grid of its characters with
// 全选, 反选 and 全清, and the verse shown over a listed name. Every poem is read by the id of
// its row, never by its title.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "generate/poem_library.hpp"
#include "generate/poem_name_source.hpp"

namespace qinghe {

class GenerationHost;
class PoetryPage;
class TextListModel;

class PoetryController : public QObject {
    Q_OBJECT

public:
    PoetryController(GenerationHost& host, PoetryPage& page, QObject* parent = nullptr);

    // 开始起名 in the poetry mode: fills the poet list (as its filter says) and selects the first
    // poet, whose poems follow.
    void loadPoets();
    // The poems of the selected poet (as the poem filter says); selects the first, whose preview
    // follows. Without a selected poet the list is empty.
    void loadPoems();
    // Writes the preview page of the selected poem to temp.html in the writable data folder and
    // shows it; a file that cannot be written is said in a message box and nothing is shown.
    void previewPoem();
    // 使用此诗词: the grid of the selected poem's characters, its marks ticked; without a selected
    // poem the message "请选择一首诗词" (the old grid is gone either way).
    void buildCharGrid();

    // 生成: the names about to be listed come from the poem of the grid, with the surname typed
    // now.
    void generationStarted();
    // Where a name of the list comes from: the poem of the grid it was generated with; nothing
    // before the first generation.
    std::optional<PoemNameSource> nameSource(const std::string& givenName) const;

    // The poem of the selected row of the poem list (0: none).
    int selectedPoemId() const;
    // The preview file.
    QString previewFile() const;

private:
    void showPreview(const Poem& poem);

    GenerationHost& host_;
    PoetryPage& page_;
    TextListModel* poets_;
    TextListModel* poems_;
    std::vector<int> poemIds_;         // the poem id of each row of the poem list
    std::optional<Poem> gridPoem_;     // the poem of the grid
    std::optional<Poem> listPoem_;     // the poem of the names listed
    std::string listSurname_;          // and the surname they were listed with
};

}  // namespace qinghe
