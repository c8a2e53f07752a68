/*
 * Implements SQLiteDatabase on SQLite's C API. Every public call ends in succeed or fail, which
 * set the Error, ErrorCode and ErrorMessage that callers read. Statements pass through prepareOne,
 * which allows one statement per text, and run steps them to the end. SQLSelect lends the new
 * record set the spare storage that keepStorage gathered, and InsertRecord keeps one prepared
 * insert for rows with the same columns. Close drops both, along with the engine handles.
 */
#include "framework/Database.h"

#include "framework/db/Statement.h"
#include "framework/db/UnicodeUpper.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace fw {

using db::Statement;

SQLiteDatabase::SQLiteDatabase() = default;

SQLiteDatabase::~SQLiteDatabase() {
  Close();
  *self_ = nullptr;
}

bool SQLiteDatabase::Connect() {
  Close();
  const String path = DatabaseFile.NativePath();
  if (path.isEmpty()) {
    fail(SQLITE_CANTOPEN, QStringLiteral("no database file given"));
    return false;
  }
  // Read-write only: a missing file is an error here, never a new file. The
  // connection is used by one thread, so it takes no mutex on every call
  // (a query of 100,000 rows makes millions of them).
  int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // The handler gets `this`, so waitForLock can count this connection's waits per transaction.
  if (rc == SQLITE_OK) rc = sqlite3_busy_handler(db_, &SQLiteDatabase::waitForLock, this);
  if (rc == SQLITE_OK) rc = db::RegisterUnicodeUpper(db_);
  // Applies the length limit, including one lowered by SetLengthLimit before connecting.
  if (rc == SQLITE_OK) sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, lengthLimit_);
  if (rc == SQLITE_OK) {
    // Opening is lazy; reading the schema is what finds a file that is no
    // database.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    Statement guard(probe);
    if (rc == SQLITE_OK) {
      rc = step(probe);
      // A row from count(*) means the schema was read, so the file is a database.
      if (rc == SQLITE_ROW) rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) {
    // The message is taken before Close, while db_ still exists for sqlite3_errmsg.
    failFromEngine(rc);
    Close();
    return false;
  }
  succeed();
  return true;
}

bool SQLiteDatabase::CreateDatabaseFile() {
  Close();
  const String path = DatabaseFile.NativePath();
  QFile file(path);
  // NewOnly: an existing file is never truncated. An empty file is a valid
  // empty database, so Connect can take it from here.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    fail(SQLITE_CANTOPEN, QStringLiteral("unable to create database file: ") + file.errorString());
    return false;
  }
  file.close();
  if (Connect()) return true;
  file.remove();  // leave no empty file behind to be taken for a database later
  return false;
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const String& sql) {
  Statement stmt(prepareOne(sql));
  if (!stmt) return nullptr;
  std::unique_ptr<RecordSet> rows(new RecordSet(self_));
  // The set fills storage whose capacity earlier selects already grew; the spares are left holding
  // the set's empty vectors.
  rows->cells_.swap(spareCells_);
  rows->text_.swap(spareText_);
  const int rc = rows->fill(stmt.get());
  // This code can come from the record set's own limit, so the generic text for the code is used
  // rather than the connection's last message.
  if (rc == SQLITE_TOOBIG) {
    fail(rc, String::fromUtf8(sqlite3_errstr(rc)));
    return nullptr;
  }
  if (rc != SQLITE_DONE) {
    failFromEngine(rc);
    return nullptr;
  }
  succeed();
  return rows;
}

void SQLiteDatabase::keepStorage(std::vector<RecordSet::Cell>& cells, std::string& text) {
  // The larger capacity is kept: with a 4 MB spare and a returned 1 MB buffer, the spare stays and
  // the smaller buffer goes back to the caller.
  if (cells.capacity() > spareCells_.capacity()) cells.swap(spareCells_);
  if (text.capacity() > spareText_.capacity()) text.swap(spareText_);
  spareCells_.clear();
  spareText_.clear();
}

void SQLiteDatabase::SQLExecute(const String& sql) {
  Statement stmt(prepareOne(sql));
  if (stmt) run(stmt.get());
}

// The insert's statement for this table and these columns, kept for the
// inserts after it.
bool SQLiteDatabase::prepareInsert(const String& table, const DatabaseRecord& record) {
  // Only the names are spliced in, quoted; the values become ? placeholders.
  String sql = QStringLiteral("INSERT INTO ") + db::QuoteIdentifier(table);
  if (record.entries_.empty()) {
    // A record with no entries inserts a row of defaults.
    sql += QStringLiteral(" DEFAULT VALUES");
  } else {
    String names, places;
    for (const DatabaseRecord::Entry& entry : record.entries_) {
      if (!names.isEmpty()) {
        names += QLatin1Char(',');
        places += QLatin1Char(',');
      }
      names += db::QuoteIdentifier(entry.name);
      places += QLatin1Char('?');
    }
    sql += QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + places + QLatin1Char(')');
  }
  // The old statement and its key go first, so a failed prepare leaves nothing that sameKey could
  // match.
  sqlite3_finalize(insertStatement_);
  insertKey_.clear();
  insertStatement_ = prepareOne(sql);
  if (!insertStatement_) return false;
  insertKey_.push_back(table);
  for (const DatabaseRecord::Entry& entry : record.entries_) insertKey_.push_back(entry.name);
  return true;
}

void SQLiteDatabase::InsertRecord(const String& table, const DatabaseRecord& record) {
  const auto sameKey = [&] {
    // The key holds the table and then the names, so 16 columns give 17 entries.
    if (!insertStatement_ || insertKey_.size() != record.entries_.size() + 1) return false;
    if (insertKey_.front() != table) return false;
    for (size_t i = 0; i < record.entries_.size(); ++i)
      if (insertKey_[i + 1] != record.entries_[i].name) return false;
    return true;
  };
  // A new statement is prepared only when the table, or the column names or their order, differ.
  if (!sameKey() && !prepareInsert(table, record)) return;
  sqlite3_stmt* const stmt = insertStatement_;
  // Reset whatever happens, so the kept statement never holds a lock.
  const auto reset = qScopeGuard([stmt] {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  });
  int index = 0;
  for (const DatabaseRecord::Entry& entry : record.entries_) {
    ++index;
    int rc;
    if (entry.isBoolean) {
      rc = sqlite3_bind_int(stmt, index, entry.boolean ? 1 : 0);
    } else {
      const QByteArray text = entry.text.toUtf8();
      // SQLITE_TRANSIENT makes the engine copy the bytes, since `text` ends with this iteration.
      rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
      failFromEngine(rc);
      return;
    }
  }
  run(stmt);
}

void SQLiteDatabase::Commit() { endTransaction("COMMIT"); }

void SQLiteDatabase::Rollback() { endTransaction("ROLLBACK"); }

void SQLiteDatabase::Close() {
  // Swapping with empty containers frees their capacity, which clear would keep.
  std::vector<RecordSet::Cell>().swap(spareCells_);
  std::string().swap(spareText_);
  sqlite3_finalize(insertStatement_);
  insertStatement_ = nullptr;
  insertKey_.clear();
  if (db_) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  // sqlite3_close_v2 on a null handle does nothing, so no check is needed.
  sqlite3_close_v2(probe_);
  probe_ = nullptr;
}

void SQLiteDatabase::SetBusyTimeout(Integer milliseconds) { busyTimeout_ = milliseconds; }

void SQLiteDatabase::SetLengthLimit(Integer bytes) {
  // Out-of-range values go to the nearer end: -5 gives 0, 600,000,000 gives 536,870,911.
  lengthLimit_ = std::clamp(bytes, 0, Integer(RecordSet::Cell::kMaxLength));
  if (db_) sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, lengthLimit_);
}

sqlite3_stmt* SQLiteDatabase::prepareOne(const String& sql) {
  if (!db_) {
    fail(SQLITE_MISUSE, QStringLiteral("not connected to a database"));
    return nullptr;
  }
  const QByteArray text = sql.toUtf8();
  const char* end = text.constData() + text.size();
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  // The length counts the terminating zero byte that QByteArray keeps after its data.
  const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()) + 1, &raw, &tail);
  Statement stmt(raw);
  if (rc != SQLITE_OK) {
    failFromEngine(rc);
    return nullptr;
  }
  // Empty or comment-only text prepares with SQLITE_OK but gives no statement.
  if (!stmt) {
    fail(SQLITE_ERROR, QStringLiteral("no SQL statement given"));
    return nullptr;
  }
  // The search passes typed text into a WHERE clause; a second statement
  // after it must never run.
  if (!db::OnlyBlanksFollow(tail, end)) {
    fail(SQLITE_ERROR,
         QStringLiteral("only one SQL statement can be run at a time; nothing was run"));
    return nullptr;
  }
  // The caller takes ownership here; on every earlier return the guard finalizes the statement.
  return stmt.release();
}

void SQLiteDatabase::run(sqlite3_stmt* stmt) {
  int rc;
  // Any rows are stepped past and dropped; only the final code matters.
  while ((rc = step(stmt)) == SQLITE_ROW) {
  }
  if (rc == SQLITE_DONE) {
    succeed();
  } else {
    failFromEngine(rc);
  }
}

void SQLiteDatabase::endTransaction(const char* sql) {
  // Autocommit mode means no transaction is open; Error is still cleared, as after any successful
  // call.
  if (!db_ || sqlite3_get_autocommit(db_)) {
    succeed();  // no transaction open: nothing to end
    return;
  }
  SQLExecute(String::fromLatin1(sql));
}

void SQLiteDatabase::fail(int code, const String& message) {
  error_ = true;
  errorCode_ = code;
  errorMessage_ = message;
}

void SQLiteDatabase::failFromEngine(int rc) {
  // The mask keeps the primary code of an extended one: SQLITE_BUSY_SNAPSHOT (517) gives 5,
  // SQLITE_BUSY. Without a connection, the message is the code's generic text.
  fail(rc & 0xff, String::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
}

void SQLiteDatabase::succeed() {
  error_ = false;
  errorCode_ = 0;
  errorMessage_.clear();
}

}  // namespace fw
