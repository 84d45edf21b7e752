// Copies the name database file into the in-memory database at start-up, and tells the rest of
// the program when the copy is there.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "store/name_database.hpp"

namespace qinghe {

// Receives each failure message (GBK) of the loader; the window shows it in an error box, the
// command-line tool prints it.
using LoaderMessageSink = std::function<void(const std::string& message)>;

// Opens db in memory, creates the tables of nameDatabaseTables() (the nine of the reference data
// and QH_规范汉字), copies every table of dataFile into them in one
// transaction, detaches the file and builds the indexes, checking each of these steps.
//
// Returns true when everything was done. On the first step that fails, the sink gets exactly one
// message (the program's own text for opening and attaching, the engine's message for the other
// steps, or a message of ours for data that cannot be right), the copy is rolled back and db is
// left closed, and the result is false.
bool loadNameDatabase(NameDatabase& db, const std::filesystem::path& dataFile, const LoaderMessageSink& sink);

// Whether the loader has finished, and how. The loader thread publishes its result once; the
// windows ask before they read (a generation started during the copy waits for it).
class LoadStatus {
public:
    enum class State { Loading, Ready, Failed };

    State state() const;
    void publish(bool loaded);
    // Waits until the loader has finished or keepWaiting() turns false (checked every 20 ms);
    // returns the state then.
    State wait(const std::function<bool()>& keepWaiting);

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Loading;
};

}  // namespace qinghe
