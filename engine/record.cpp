/*
 * Keeps named values in memory and mirrors them in an SQLite table with one row for a record and
 * key. A change goes into the map at once and marks its key; a commit writes the marked rows in
 * one transaction, and a sync also checkpoints the log. Before the first change after a commit the
 * whole state is copied, so that a discard can put it back. A failed write closes the connection
 * and asks for a full rewrite, which replaces the record's rows when the file can be opened again.
 * Records of one package share a file but hold separate connections.
 */
#include "engine/record.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <set>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A value is stored as text: a letter for its type, then its contents. In a list each item follows its length.

struct Encoder {
    std::string operator()(bool flag) const { return flag ? "b1" : "b0"; }
    std::string operator()(std::int64_t number) const { return fmt::format("i{}", number); }
    std::string operator()(const std::string& text) const { return "s" + text; }
    // The length counts the type letter too: true and "ab" become `l2:b13:sab`. Thanks to the
    // lengths, a text may itself hold colons and digits.
    std::string operator()(const List& list) const {
        std::string result = "l";
        for (const Scalar& item : list) {
            const std::string encoded = std::visit(*this, item);
            result += fmt::format("{}:{}", encoded.size(), encoded);
        }
        return result;
    }
};

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so the end is compared as well:
    // `12x` is refused. Empty and overflowing text give an error code.
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return number;
}

template <typename Variant>
std::optional<Variant> decodeScalar(std::string_view text) {
    if (text == "b0" || text == "b1") return Variant{text == "b1"};
    if (text.starts_with('s')) return Variant{std::string(text.substr(1))};
    if (!text.starts_with('i')) return std::nullopt;
    const auto number = parseNumber<std::int64_t>(text.substr(1));
    return number ? std::optional<Variant>(*number) : std::nullopt;
}

std::optional<Value> decode(std::string_view text) {
    if (!text.starts_with('l')) return decodeScalar<Value>(text);
    List list;
    for (text.remove_prefix(1); !text.empty();) {
        const std::size_t colon = text.find(':');
        const auto length = parseNumber<std::size_t>(text.substr(0, colon));
        // The missing colon must be ruled out before the subtraction. In `2:b1` the colon is at 1
        // and 4 - 1 = 3, so a length of 2 passes and 3 is refused; adding to a huge length instead
        // could overflow.
        if (colon == std::string_view::npos || !length || *length >= text.size() - colon) return std::nullopt;
        // Decoded as a `Scalar`, an item that is itself a list is refused, and the whole value
        // with it.
        auto item = decodeScalar<Scalar>(text.substr(colon + 1, *length));
        if (!item) return std::nullopt;
        list.push_back(std::move(*item));
        text.remove_prefix(colon + 1 + *length);
    }
    return list;
}

/// Percent-encoding: different texts stay different, and the result is safe as a file name and in a URI.
std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        // A dot is plain except at the start, so `..` becomes `%2E.` and cannot name the parent
        // folder. A slash becomes `%2F`.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || (c == '.' && !result.empty());
        result += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return result;
}

// Compared letter for letter with what the database has stored. Even another space here would make
// existing files count as damaged and be set aside.
constexpr const char* schema =
    "CREATE TABLE entries (record TEXT, key TEXT, value TEXT, PRIMARY KEY (record, key)) WITHOUT ROWID";

/// False for a new, empty database. Throws for one that is damaged or not ours: its triggers or views could do
/// anything.
bool checkedHasTable(SQLite::Database& database) {
    // With no entries `group_concat` gives null, read here as empty text. A further table, trigger
    // or view adds its own SQL to the text, which then differs from the schema.
    const std::string found = database.execAndGet("SELECT group_concat(sql) FROM sqlite_master").getString();
    if (found.empty()) return false;
    if (found != schema) throw SQLite::Exception("it holds something else", SQLITE_CORRUPT);
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw SQLite::Exception("it is damaged", SQLITE_CORRUPT);
    }
    return true;
}

/// Whether the fault lies in the file itself, and not in the disk or in another program that is using it.
bool isDamage(const SQLite::Exception& error) {
    // Other codes, such as SQLITE_BUSY or SQLITE_FULL, give false, and the file is not set aside
    // on their account.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_TOOBIG;
}

Record::Values readValues(SQLite::Database& database, const std::string& name) {
    Record::Values values;
    SQLite::Statement rows(database, "SELECT key, value FROM entries WHERE record = ?");
    rows.bind(1, name);
    while (rows.executeStep()) {
        // A value that does not decode is skipped: its key reads as absent, and the rest of the
        // record still loads.
        if (auto value = decode(rows.getColumn(1).getString())) values[rows.getColumn(0).getString()] = *value;
    }
    return values;
}

/// An open record file. A commit survives a kill at once, and a power cut after the next checkpoint.
struct Connection {
    explicit Connection(const fs::path& file) : database(open(file)) {}

    static SQLite::Database open(const fs::path& file) {
        // A lock held elsewhere is waited for this long before the call fails with SQLITE_BUSY.
        constexpr int patienceMs = 250;
        // The code is not examined, because a folder that could not be made shows up as an
        // exception from opening the database.
        std::error_code reportedByOpening;
        fs::create_directories(file.parent_path(), reportedByOpening);
        // Absolute, so that no name is taken for a URI.
        SQLite::Database opened(fs::absolute(file, reportedByOpening).string(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, patienceMs);
        const bool hasTable = checkedHasTable(opened);
        opened.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        if (!hasTable) opened.exec(schema);
        return opened;
    }

    // Must be declared before the statements: they are prepared on it, need the table that `open`
    // has made, and must be destroyed before it closes.
    SQLite::Database database;
    SQLite::Statement put{database, "REPLACE INTO entries VALUES (?, ?, ?)"};
    SQLite::Statement erase{database, "DELETE FROM entries WHERE record = ?"};
};

}  // namespace

struct Record::Storage {
    fs::path file;
    std::string name;
    Log& log;
    std::unique_ptr<Connection> connection;

    // Keys whose rows are out of date. Unless `rewrite` is set, each must be present in the
    // values, since `write` looks it up with `at`; that is why clearing sets `rewrite`.
    std::set<std::string> changed;
    /// The file must be given the whole record, because it was cleared or a write has failed.
    bool rewrite = false;
    /// After a failure the disk is tried again with the next change or sync, not on every frame.
    bool due = false;
    // Set by a committed transaction, so that a sync with nothing new skips the checkpoint.
    bool unsynced = false;
    bool failureReported = false;

    /// What the record was at the last commit, and what was still to be written then; only while it has changed.
    struct Committed {
        Values values;
        std::set<std::string> changed;
        bool rewrite;
        bool due;
    };
    std::optional<Committed> committed;

    Values load() {
        std::error_code ignored;
        // A missing file is not created for reading; the first write does that.
        if (!fs::exists(file, ignored)) return {};
        try {
            connection = std::make_unique<Connection>(file);
            return readValues(connection->database, name);
        } catch (const SQLite::Exception& error) {
            // Closed first, because the file is about to be renamed or opened in another way.
            connection.reset();
            if (isDamage(error)) {
                setAside(error);
                return {};
            }
            return loadWithoutWriting(error);
        }
    }

    /// Even to read, SQLite normally makes files beside the database, which a full or read-only disk refuses.
    Values loadWithoutWriting(const SQLite::Exception& cause) {
        try {
            SQLite::Database database("file:" + escaped(file.string()) + "?immutable=1",
                                      SQLite::OPEN_READONLY | SQLite::OPEN_URI);
            Values values = checkedHasTable(database) ? readValues(database, name) : Values{};
            // Reported although the values were read, since they cannot be saved for now. The
            // connection stays empty, so the next change makes a commit try the file again.
            fail(cause.what());
            return values;
        } catch (const SQLite::Exception& error) {
            // While another program holds the file, a failed second attempt says nothing about its
            // contents, so it stays in place.
            if (cause.getErrorCode() == SQLITE_BUSY) {
                fail(cause.what());
            } else {
                setAside(error);
            }
            return {};
        }
    }

    void setAside(const SQLite::Exception& cause) {
        std::error_code error;
        std::string aside = file.string() + ".damaged";
        // Earlier copies are kept: after `a.sqlite.damaged` comes `a.sqlite.damaged2`.
        for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
        fs::rename(file, aside, error);
        if (error) return fail(fmt::format("{} cannot be read ({})", file.filename().string(), cause.what()));
        // A log left under the old name could be taken for that of the new database. Companions
        // that do not exist only set the error code, which is not read.
        for (const char* companion : {"-wal", "-shm", "-journal"}) {
            fs::rename(file.string() + companion, aside + companion, error);
        }
        log.problem(fmt::format("The saved game {} cannot be read ({}). It is kept as {} and replaced by a new one.",
                                file.string(), cause.what(), aside));
    }

    void write(const Values& values) {
        if (!connection) connection = std::make_unique<Connection>(file);
        // Rolls back when destroyed without a commit, so an exception below leaves the file's rows
        // as they were.
        SQLite::Transaction transaction(connection->database);
        const auto run = [&](SQLite::Statement& statement, const auto&... more) {
            // SQLite refuses new parameters on a statement that has run until it is reset.
            statement.reset();
            int index = 1;
            // The name is parameter 1 and further arguments follow: `put` gets the key as 2 and
            // the value as 3, `erase` gets none.
            statement.bind(index, name);
            (statement.bind(++index, more), ...);
            statement.exec();
        };
        if (rewrite) {
            // Removes this record's rows only; others in the same table are untouched.
            run(connection->erase);
            for (const auto& [key, value] : values) run(connection->put, key, std::visit(Encoder{}, value));
        } else {
            for (const std::string& key : changed) run(connection->put, key, std::visit(Encoder{}, values.at(key)));
        }
        transaction.commit();
        // Cleared only after the commit has succeeded, so a failure forgets no pending key.
        changed.clear();
        rewrite = false;
        unsynced = true;
    }

    void fail(std::string_view reason) {
        connection.reset();
        if (std::exchange(failureReported, true)) return;
        log.debug(fmt::format("Cannot write {}: {}", file.string(), reason));
        log.problem(fmt::format("Progress cannot be saved in {}, which may be full or read-only. Play goes on.",
                                file.parent_path().string()));
    }
};

Record::Record(fs::path file, std::string name, Log& log)
    : storage_(std::make_unique<Storage>(Storage{std::move(file), std::move(name), log})) {
    values_ = storage_->load();
}

// Defined here, where `Storage` is a complete type that the pointer can delete. Nothing is
// written: uncommitted changes are lost.
Record::~Record() = default;

void Record::keepCommitted() {
    Storage& storage = *storage_;
    // Must run before the values or flags change. Later calls before the next commit keep the
    // first copy.
    if (!storage.committed) storage.committed = {values_, storage.changed, storage.rewrite, storage.due};
}

void Record::set(const std::string& key, Value value) {
    const auto found = values_.find(key);
    // An equal value costs neither a copy nor a write. Types count too: false and 0 differ.
    if (found != values_.end() && found->second == value) return;
    keepCommitted();
    values_.insert_or_assign(key, std::move(value));
    storage_->changed.insert(key);
    storage_->due = true;
}

void Record::clear() {
    if (values_.empty()) return;
    keepCommitted();
    values_.clear();
    storage_->rewrite = true;
    storage_->due = true;
}

void Record::commit() {
    Storage& storage = *storage_;
    // Dropped even if the write then fails: the values in memory stand, and a discard cannot go
    // back past this point.
    storage.committed.reset();
    if (!std::exchange(storage.due, false)) return;
    // What a file that is not open holds is unknown, and a mixture of two games could strand the player.
    if (!storage.connection) storage.rewrite = true;
    try {
        storage.write(values_);
    } catch (const SQLite::Exception& error) {
        storage.rewrite = true;
        storage.connection.reset();
        if (isDamage(error)) {
            storage.setAside(error);
            // If no failure has been reported, the damaged file was moved away, and the next
            // commit may write the whole record to a new one.
            storage.due = !storage.failureReported;
        } else {
            storage.fail(error.what());
        }
    }
}

void Record::discard() {
    Storage& storage = *storage_;
    if (!storage.committed) return;
    values_ = std::move(storage.committed->values);
    storage.changed = std::move(storage.committed->changed);
    storage.rewrite = storage.committed->rewrite;
    storage.due = storage.committed->due;
    storage.committed.reset();
}

void Record::sync() {
    Storage& storage = *storage_;
    // A failed write leaves `rewrite` set but nothing due; this makes the commit try again.
    if (storage.rewrite) storage.due = true;
    commit();
    if (!storage.connection || !std::exchange(storage.unsynced, false)) return;
    try {
        storage.connection->database.exec("PRAGMA wal_checkpoint(FULL)");
    } catch (const SQLite::Exception& error) {
        storage.rewrite = true;
        storage.fail(error.what());
    }
}

void Records::OnceLog::problem(std::string_view line) {
    // Lines are compared as whole text. The message about a failed save names the folder and not
    // the file, so it is the same for every record there.
    if (said_.emplace(line).second) log_.problem(line);
}

Records::Records(fs::path dataDir, Log& log) : dataDir_(std::move(dataDir)), log_(log) {}

Record& Records::open(const std::string& package, const std::string& name) {
    // Normalised first, so that `a/./b` and `a/b` both lead to `a%2Fb.sqlite`.
    const std::string file = escaped(fs::path(package).lexically_normal().generic_string()) + ".sqlite";
    // A record is built, and its file read, only when the pair is new. Map nodes do not move, so
    // the returned reference stays valid as others are added.
    return open_.try_emplace({file, name}, dataDir_ / file, name, log_).first->second;
}

void Records::commit() {
    for (auto& [key, record] : open_) record.commit();
}

void Records::discard() {
    for (auto& [key, record] : open_) record.discard();
}

void Records::sync() {
    for (auto& [key, record] : open_) record.sync();
}

}  // namespace engine
