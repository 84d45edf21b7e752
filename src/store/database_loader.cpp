#include "store/database_loader.hpp"

#include <chrono>

#include "store/gbk_text.hpp"
#include "store/table_schema.hpp"

namespace qinghe {
namespace {

// Checks of the copied data that the engine cannot make: a damaged or foreign file may hold
// tables of the right shape with contents the program cannot work with. Returns the problem
// (GBK), or "" when the data can be used.
std::string implausibleData(NameDatabase& db) {
    NameDatabase::Statement count = db.query("select count(*) from QH_CNWord");
    if (count.failed()) return count.error();
    if (db.columnInt(count, 0) == 0) return gbk("数据库不完整：汉字表 QH_CNWord 没有任何记录。");
    // Stroke counts feed the grid arithmetic; no character has more than 99 strokes.
    NameDatabase::Statement strokes = db.query(
        gbk("select 汉字 from QH_CNWord where 简体笔画数 not between 0 and 99 or 繁体笔画数 not between 0 and 99"));
    if (strokes.failed()) return strokes.error();
    if (strokes.onRow())
        return gbk("数据库已损坏：汉字“") + db.columnText(strokes, 0) + gbk("”的笔画数不在 0 到 99 之间。");
    return {};
}

}  // namespace

bool loadNameDatabase(NameDatabase& db, const std::filesystem::path& dataFile, const LoaderMessageSink& sink) {
    auto fail = [&](const std::string& message) {
        db.close();  // an open transaction ends with the connection
        if (sink) sink(message);
        return false;
    };
    if (!db.open({})) {
        if (sink) sink(gbk("打开内存数据库失败！"));
        return false;
    }
    std::string error;
    for (const TableSchema& table : nameDatabaseTables())
        if (!db.createTable(table.name, table.fields, error)) return fail(error);
    if (!db.attach(dataFile, "new_db", error)) return fail(gbk("将磁盘数据库附加到内存数据库失败！"));
    if (!db.begin(error)) return fail(error);
    for (const TableSchema& table : nameDatabaseTables())
        if (!db.exec("insert into " + table.name + " select * from new_db." + table.name, error))
            return fail(error);
    if (!db.commit(error)) return fail(error);
    if (!db.detach("new_db", error)) return fail(error);
    for (const std::string& statement : nameDatabaseIndexStatements())
        if (!db.exec(statement, error)) return fail(error);
    if (std::string problem = implausibleData(db); !problem.empty()) return fail(problem);
    return true;
}

LoadStatus::State LoadStatus::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void LoadStatus::publish(bool loaded) {
    {
        std::lock_guard lock(mutex_);
        state_ = loaded ? State::Ready : State::Failed;
    }
    changed_.notify_all();
}

LoadStatus::State LoadStatus::wait(const std::function<bool()>& keepWaiting) {
    std::unique_lock lock(mutex_);
    while (state_ == State::Loading && keepWaiting())
        changed_.wait_for(lock, std::chrono::milliseconds(20));
    return state_;
}

}  // namespace qinghe
