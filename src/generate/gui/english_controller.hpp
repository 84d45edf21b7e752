// What the page 起英文名 does: 生成 checks the surname and the name and starts the search as a
// generation job; the job's proposals fill the list; a double-click on a proposal says the
// English name aloud.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "generate/english_names.hpp"

class QModelIndex;

namespace qinghe {

class EnglishPage;
class GenerationHost;
class NamePronouncer;

class EnglishController : public QObject {
    Q_OBJECT

public:
    // startJob starts the English job on the worker thread.
    EnglishController(GenerationHost& host, EnglishPage& page, std::function<void()> startJob,
                      QObject* parent = nullptr);

    // 生成: "请输入姓氏" without a surname, "请输入名字" without a name (blanks are no name);
    // otherwise the list is emptied and the job started.
    void startEnglishSearch();
    // What the job reads from the page (GBK).
    EnglishInputs inputs() const;
    // The job's proposals, in place of what the list held.
    void showNames(const std::vector<EnglishNameRow>& rows);
    // A double-click on a row: says its English name, through the dictionary service of the
    // settings when there is one.
    void pronounceName(const QModelIndex& index);

    NamePronouncer& pronouncer() { return *pronouncer_; }

private:
    void prompt(const char* text);

    GenerationHost& host_;
    EnglishPage& page_;
    std::function<void()> startJob_;
    NamePronouncer* pronouncer_;
};

}  // namespace qinghe
