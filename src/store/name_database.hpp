// NameDatabase: the one process-wide connection to the in-memory copy of the name database.
//
// Callers speak GBK; the engine stores UTF-8, and every text crossing this class is converted on
// the way in and out. Every operation holds the object's lock for its whole length, so the loader
// thread, the user-interface thread and the generation worker may all call it at any time; an
// operation on a closed object returns its failure value instead of touching the engine.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qinghe {

// One column of a table to be created.
struct FieldDef {
    std::string name;
    int type = 0;    // 1 Byte, 2 Smallint, 3 Integer, 4 BigInt, 5 Decimal, 6 Double, 7 Bit,
                     // 8 DateTime, 10 VarChar, 11 Blob, 12 Text; anything else writes no type
    int size = 0;    // 0: no size written
    int flags = 0;   // 1 Primary Key, 2 AutoIncrement, 4 Not Null
    std::string defaultValue;
};

namespace field_type {
inline constexpr int Integer = 3;
inline constexpr int VarChar = 10;
}  // namespace field_type

// The text of "create table" for a field list, exactly as createTable runs it.
std::string createTableStatement(const std::string& table, const std::vector<FieldDef>& fields);

// The outcome of stepping a statement, as the engine names it: on a row, past the last row, or
// failed (the statement could not be prepared, the database is closed, or the engine reported an
// error while stepping).
enum class StepResult { Row, Done, Error };

// An SQL read failed. Readers that must not pass a failure off as an empty answer throw it; the
// command-line tool exits 1 with its message, the window shows it in a message box.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;  // the message is UTF-8
};

class NameDatabase {
public:
    // A prepared statement standing on its current row. It finalizes itself when it goes out of
    // scope (or at finalize), and can be moved but not copied. A statement must not outlive the
    // NameDatabase that made it.
    class Statement {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        // Prepared and not yet finalized.
        bool valid() const { return handle_ != nullptr; }
        // The result of the last step (Error also when the statement could not be prepared,
        // Done when the database was closed).
        StepResult state() const { return state_; }
        bool onRow() const { return state_ == StepResult::Row; }
        bool failed() const { return state_ == StepResult::Error; }
        // The engine's message (GBK) when failed(), otherwise "".
        const std::string& error() const { return error_; }
        // Throws DatabaseError with the message when failed().
        void throwIfFailed() const;

    private:
        friend class NameDatabase;
        NameDatabase* db_ = nullptr;
        sqlite3_stmt* handle_ = nullptr;
        StepResult state_ = StepResult::Error;
        std::string error_;
    };

    NameDatabase() = default;
    ~NameDatabase();
    NameDatabase(const NameDatabase&) = delete;
    NameDatabase& operator=(const NameDatabase&) = delete;

    // Opens an empty in-memory database. The engine is linked into the program, so the library
    // path that callers pass is not needed and ignored.
    bool open(const std::string& libraryPath);
    bool close();
    bool isOpen() const;

    // Runs the whole SQL text. error receives the engine's message (GBK), or "" on success; on a
    // closed object it is left as the caller set it.
    bool exec(const std::string& sql, std::string& error);

    // Prepares the first statement of sql, binds params to its "?" placeholders in order (as
    // text), and steps it once so that it stands on its first row if there is one. A text that
    // cannot be prepared gives a statement whose state is Error; a closed object (a database not
    // loaded yet, or closed at the end) gives no statement and no rows, state Done, as reads
    // before the loader has finished always have.
    Statement query(const std::string& sql, std::initializer_list<std::string> params = {});
    Statement query(const std::string& sql, const std::vector<std::string>& params);
    // Steps to the next row; true when the statement stands on one. An engine error sets the
    // statement's state to Error.
    bool next(Statement& statement);
    // The column of the current row; "" and 0 when the statement stands on no row.
    std::string columnText(const Statement& statement, int column);
    int columnInt(const Statement& statement, int column);
    // Releases the statement now (its destructor would otherwise). True when it was prepared and
    // the engine confirmed the release.
    bool finalize(Statement& statement);

    bool createTable(const std::string& table, const std::vector<FieldDef>& fields,
                     std::string& error);
    bool begin(std::string& error);
    bool commit(std::string& error);
    bool rollback();
    // Attaches a database file. The path is bound as a value, so any folder name works,
    // quotes and characters outside GBK included.
    bool attach(const std::filesystem::path& file, const std::string& alias, std::string& error);
    bool detach(const std::string& alias, std::string& error);

private:
    bool execLocked(const std::string& sql, std::string& error);
    void release(Statement& statement);
    void stepLocked(Statement& statement);

    mutable std::mutex mutex_;
    sqlite3* connection_ = nullptr;
};

}  // namespace qinghe
