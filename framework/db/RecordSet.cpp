/*
 * Holds a query's whole result in memory and lets the caller walk it and edit its current row.
 * fill reads every row at once, after describe records each column's name, boolean declaration,
 * origin column and whether all columns come from one table. Each value becomes a Cell pointing
 * into the shared text_ buffer, and numbers are kept as their eight raw bytes. DatabaseField reads
 * and sets one column of the current row through its owner. Calls must come as Edit, then the
 * field setters, then Update: the setters stage values in pending_, and Update writes them back by
 * rowid only if the row still holds what was read.
 */
#include "framework/Database.h"

#include "framework/Runtime.h"
#include "framework/db/Statement.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

namespace fw {

using db::QuoteIdentifier;
using db::Statement;

namespace {

String Utf8(const char* text) { return String::fromUtf8(text); }

}  // namespace

// The pointer inside connection_ may become null; db() checks it on every access and throws, while
// releaseStorage just skips the hand-back.
RecordSet::RecordSet(std::shared_ptr<SQLiteDatabase*> connection)
    : connection_(std::move(connection)) {}

RecordSet::~RecordSet() { releaseStorage(); }

SQLiteDatabase& RecordSet::db() const {
  if (!*connection_) throw NilObjectException(QStringLiteral("the record set's database is gone"));
  return **connection_;
}

// Offers the buffers to the database while it still exists, then swaps in fresh empty containers,
// so the record set keeps no capacity whatever keepStorage left in them.
void RecordSet::releaseStorage() {
  if (SQLiteDatabase* db = *connection_) db->keepStorage(cells_, text_);
  std::vector<Cell>().swap(cells_);
  std::string().swap(text_);
}

// Column 0's database and table become the candidate. Any expression column, or any column from
// another database or table, clears table_, which later makes locateRowid give -1. For example,
// SELECT a, b FROM t keeps t, while SELECT a, a + 1 FROM t clears it.
void RecordSet::describe(sqlite3_stmt* stmt) {
  columns_ = size_t(sqlite3_column_count(stmt));
  bool oneTable = true;
  for (size_t i = 0; i < columns_; ++i) {
    const int c = int(i);
    names_.push_back(Utf8(sqlite3_column_name(stmt, c)));
    boolean_.push_back(db::IsBooleanDeclaration(sqlite3_column_decltype(stmt, c)));
    origins_.push_back(Utf8(sqlite3_column_origin_name(stmt, c)));
    const String database = Utf8(sqlite3_column_database_name(stmt, c));
    const String table = Utf8(sqlite3_column_table_name(stmt, c));
    if (table.isEmpty()) {
      oneTable = false;  // an expression: no place to write it back to
    } else if (i == 0) {
      database_ = database;
      table_ = table;
    } else if (database != database_ || table != table_) {
      oneTable = false;
    }
    // Each field keeps this object's address, so the fields refer to this record set where it now
    // lies.
    fields_.push_back(DatabaseField(this, c));
  }
  if (!oneTable) table_.clear();
  pending_.resize(columns_);
  changed_.assign(columns_, false);
}

// Returns the last step result: SQLITE_DONE once every row is read, or SQLITE_NOMEM or
// SQLITE_TOOBIG as soon as a value cannot be fetched or stored. rows_ counts only the rows
// completed, with columns_ cells per row, row after row.
int RecordSet::fill(sqlite3_stmt* stmt) {
  describe(stmt);
  SQLiteDatabase& connection = db();
  int rc;
  while ((rc = connection.step(stmt)) == SQLITE_ROW) {
    for (int c = 0; c < int(columns_); ++c) {
      Cell cell;
      bool stored = true;
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
          stored = storeNumber(cell, Cell::kInteger, sqlite3_column_int64(stmt, c));
          break;
        case SQLITE_FLOAT:
          // A real goes through the same eight-byte path as an integer, as its bit pattern; the
          // cell's type tells the two apart when read.
          stored = storeNumber(cell, Cell::kReal,
                               std::bit_cast<long long>(sqlite3_column_double(stmt, c)));
          break;
        case SQLITE_BLOB: {
          const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
          const int length = sqlite3_column_bytes(stmt, c);
          // A zero-length blob may come back as a null pointer; only a null pointer with a
          // positive length means the bytes could not be produced.
          if (!bytes && length > 0) return SQLITE_NOMEM;
          stored = storeBytes(cell, Cell::kBlob, bytes, size_t(length));
          break;
        }
        // Text, and any other type, is read as UTF-8, and sqlite3_column_bytes is called after
        // sqlite3_column_text so that it counts those UTF-8 bytes.
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          if (!text) return SQLITE_NOMEM;
          stored = storeBytes(cell, Cell::kText, text, size_t(sqlite3_column_bytes(stmt, c)));
        }
      }
      if (!stored) return SQLITE_TOOBIG;
      cells_.push_back(cell);
    }
    ++rows_;
  }
  return rc;
}

// Offsets are 32-bit, so the whole buffer must fit in a uint32 as well as each value within
// Cell::kMaxLength. The length sits above the low three bits, which hold the type: a five-byte
// text gives 40 | kText. An empty value takes the current end as its offset and appends nothing.
bool RecordSet::storeBytes(Cell& cell, Cell::Type type, const void* bytes, size_t length) {
  if (length > Cell::kMaxLength ||
      text_.size() + length > std::numeric_limits<std::uint32_t>::max()) {
    return false;
  }
  cell.offset = std::uint32_t(text_.size());
  cell.lengthAndType = std::uint32_t(length) << 3 | type;
  if (length > 0) text_.append(static_cast<const char*>(bytes), length);
  return true;
}

// Eight bytes in native order; numberBits copies them back with memcpy, which works at any offset
// whatever its alignment.
bool RecordSet::storeNumber(Cell& cell, Cell::Type type, long long bits) {
  return storeBytes(cell, type, &bits, sizeof bits);
}

// Checked here, not first by the engine at Update: setting the field is
// what fails.
bool RecordSet::storeText(Cell& cell, std::string_view bytes) {
  // Staged bytes are appended to text_ just like fetched ones, so pending_ cells use offsets
  // exactly as cells_ do.
  return bytes.size() <= size_t(db().lengthLimit_) &&
         storeBytes(cell, Cell::kText, bytes.data(), bytes.size());
}

long long RecordSet::numberBits(const Cell& c) const {
  long long bits;
  std::memcpy(&bits, text_.data() + c.offset, sizeof bits);
  return bits;
}

// A staged value wins over the stored one, and past the last row every unchanged column reads as
// the static null cell. Otherwise the index is row-major: with 3 columns, row 2 column 1 is
// cells_[7].
const RecordSet::Cell& RecordSet::cell(int column) const {
  static const Cell kNull;
  if (changed_[size_t(column)]) return pending_[size_t(column)];
  if (IsEOF()) return kNull;
  return cells_[row_ * columns_ + size_t(column)];
}

// An integer is tested on its bits, a real as a double, so -0.0 counts as zero.
bool RecordSet::isNonZero(const Cell& c) const {
  const long long bits = numberBits(c);
  return c.type() == Cell::kInteger ? bits != 0 : std::bit_cast<double>(bits) != 0;
}

// For texts and blobs the view points into text_, and for numbers into scratch, so it lasts only
// while scratch lives and text_ is not appended to. A number in a BOOLEAN column reads as true or
// false, never as its digits.
std::string_view RecordSet::utf8(const Cell& c, size_t column, std::string& scratch) const {
  switch (c.type()) {
    case Cell::kNull: return {};
    case Cell::kInteger:
    case Cell::kReal:
      if (boolean_[column]) return isNonZero(c) ? "true" : "false";
      if (c.type() == Cell::kInteger)
        scratch = db::IntegerText(numberBits(c));
      else
        scratch = db::RealText(std::bit_cast<double>(numberBits(c)));
      return scratch;
    case Cell::kText:
    case Cell::kBlob: break;
  }
  return std::string_view(text_.data() + c.offset, c.length());
}

// Consumes the cursor to the end and reports each value as (start in bytes, length, column). The
// whole of text_ goes in once at base, so with base 100 a text cell at offset 16 with length 5 is
// reported as (116, 5, c).
void RecordSet::ReadRemainingRows(std::string& bytes,
                                  const std::function<void(size_t, size_t, size_t)>& field) {
  if (IsEOF()) return;
  // Texts and blobs are named where they lie in text_, appended whole; a
  // number's text is made and appended after it.
  const size_t base = bytes.size();
  bytes.append(text_);
  std::string scratch;
  for (; !IsEOF(); MoveNext()) {
    for (size_t c = 0; c < columns_; ++c) {
      const Cell& v = cell(int(c));
      const Cell::Type type = v.type();
      if (type == Cell::kText || type == Cell::kBlob) {
        field(base + v.offset, v.length(), c);
      } else {
        const std::string_view text = utf8(v, c, scratch);
        // The start is taken before appending, so it is where this text lands; a null appends
        // nothing and reports length 0.
        field(bytes.size(), text.size(), c);
        bytes.append(text);
      }
    }
  }
}

bool RecordSet::IsEOF() const { return row_ >= rows_; }

// Moving on drops any unsaved edit, including a refused value, and the row stays put once at the
// end.
void RecordSet::MoveNext() {
  if (row_ < rows_) ++row_;
  editing_ = false;
  refused_ = false;
  changed_.assign(columns_, false);
}

Integer RecordSet::FieldCount() const { return Integer(columns_); }

// Names compare case-insensitively and the first of several equal names wins; no match throws.
DatabaseField& RecordSet::Field(const String& name) {
  for (size_t i = 0; i < columns_; ++i) {
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return fields_[i];
  }
  throw NilObjectException(QStringLiteral("RecordSet has no field ") + name);
}

// Indices start at 1: index 1 is fields_[0], and 0 or columns_ + 1 throws.
DatabaseField& RecordSet::IdxField(Integer index) {
  if (index < 1 || size_t(index) > columns_) {
    throw NilObjectException(QStringLiteral("RecordSet has no field number ") +
                             String::number(index));
  }
  return fields_[size_t(index) - 1];
}

void RecordSet::Edit() {
  if (IsEOF()) {
    db().fail(SQLITE_ERROR, QStringLiteral("there is no current record to edit"));
    return;
  }
  if (!isEditable()) return;
  editing_ = true;
  refused_ = false;
  changed_.assign(columns_, false);
  db().succeed();
}

// A found rowid column is cached; while none is found, the lookup repeats on every call.
bool RecordSet::isEditable() {
  if (!db().db_) {
    db().fail(SQLITE_MISUSE, QStringLiteral("not connected to a database"));
    return false;
  }
  if (rowidColumn_ < 0) rowidColumn_ = locateRowid();
  if (rowidColumn_ < 0) {
    db().fail(SQLITE_ERROR,
              QStringLiteral("this result cannot be edited: its columns must all come "
                             "from one table and include its rowid"));
    return false;
  }
  return true;
}

// The result column that holds the table's rowid: its INTEGER PRIMARY KEY,
// or rowid itself when selected. SQLite names the origin of "SELECT rowid"
// after the key column when there is one.
int RecordSet::locateRowid() const {
  // A result that does not come wholly from one table is never editable.
  if (table_.isEmpty()) return -1;
  const QByteArray sql = (QStringLiteral("SELECT rowid FROM ") + QuoteIdentifier(database_) +
                          QLatin1Char('.') + QuoteIdentifier(table_))
                             .toUtf8();
  // The statement is prepared only to read its column metadata; it is never stepped and is
  // finalized when stmt leaves scope.
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db().db_, sql.constData(), -1, &raw, nullptr) != SQLITE_OK) {
    return -1;  // e.g. a WITHOUT ROWID table
  }
  Statement stmt(raw);
  const String rowid = Utf8(sqlite3_column_origin_name(raw, 0));
  for (size_t i = 0; i < columns_; ++i) {
    // Matched by origin name, so a column selected under an alias still counts.
    if (origins_[i].compare(rowid, Qt::CaseInsensitive) == 0) return int(i);
  }
  return -1;
}

// Example: columns id (the rowid), name and age with name changed give UPDATE "d"."t" SET "name" =
// ? WHERE "id" = ? AND "name" IS ? AND "age" IS ?, bound to the new name, then to the read id,
// name and age.
void RecordSet::Update() {
  if (!editing_ || IsEOF()) {
    db().fail(SQLITE_MISUSE, QStringLiteral("Update needs Edit first"));
    return;
  }
  // Writing the other fields alone would report a save that lost one.
  if (refused_) {
    failTooBig();
    return;
  }
  if (!isEditable()) return;
  String assignments;
  for (size_t i = 0; i < columns_; ++i) {
    if (!changed_[i]) continue;
    if (!assignments.isEmpty()) assignments += QLatin1Char(',');
    assignments += QuoteIdentifier(origins_[i]) + QStringLiteral(" = ?");
  }
  if (assignments.isEmpty()) {  // nothing changed, nothing to write
    editing_ = false;
    db().succeed();
    return;
  }
  // By the rowid as read (even when the edit changes the key), and only while
  // every column still holds what was read.
  String condition = QuoteIdentifier(origins_[size_t(rowidColumn_)]) + QStringLiteral(" = ?");
  for (size_t i = 0; i < columns_; ++i) {
    if (int(i) != rowidColumn_) {
      // IS rather than =, so a null that was read matches a null still stored.
      condition += QStringLiteral(" AND ") + QuoteIdentifier(origins_[i]) + QStringLiteral(" IS ?");
    }
  }
  const String sql = QStringLiteral("UPDATE ") + QuoteIdentifier(database_) + QLatin1Char('.') +
                     QuoteIdentifier(table_) + QStringLiteral(" SET ") + assignments +
                     QStringLiteral(" WHERE ") + condition;
  Statement stmt(db().prepareOne(sql));
  if (!stmt) return;
  // Placeholders are numbered in text order, so the binds follow the same order: changed columns,
  // then the rowid, then every other column.
  int index = 0;
  for (size_t i = 0; i < columns_; ++i) {
    // A failed bind has already reported through bind, and the edit stays open.
    if (changed_[i] && !bind(stmt.get(), ++index, pending_[i])) return;
  }
  // The condition uses cells_, the values as read, never the staged ones that cell() would return.
  const Cell* read = &cells_[row_ * columns_];
  if (!bind(stmt.get(), ++index, read[rowidColumn_])) return;
  for (size_t i = 0; i < columns_; ++i) {
    if (int(i) != rowidColumn_ && !bind(stmt.get(), ++index, read[i])) return;
  }
  const int rc = db().step(stmt.get());
  if (rc != SQLITE_DONE) {
    db().failFromEngine(rc);
    return;
  }
  // Zero changes means the row is gone or some column no longer matches what was read.
  if (sqlite3_changes(db().db_) != 1) {
    db().fail(SQLITE_ERROR,
              QStringLiteral("the record to update no longer exists or was changed meanwhile"));
    return;
  }
  // The staged values replace the read ones only after the write succeeds, so later reads and a
  // later Update's condition see the row as saved.
  for (size_t i = 0; i < columns_; ++i) {
    if (changed_[i]) cells_[row_ * columns_ + i] = pending_[i];
  }
  changed_.assign(columns_, false);
  editing_ = false;
  db().succeed();
}

// Numbers are rebuilt from their stored bits; texts and blobs are bound in place without a copy.
bool RecordSet::bind(sqlite3_stmt* stmt, int index, const Cell& c) {
  int rc = SQLITE_OK;
  switch (c.type()) {
    case Cell::kNull: rc = sqlite3_bind_null(stmt, index); break;
    case Cell::kInteger: rc = sqlite3_bind_int64(stmt, index, numberBits(c)); break;
    case Cell::kReal:
      rc = sqlite3_bind_double(stmt, index, std::bit_cast<double>(numberBits(c)));
      break;
    // text_ does not change while the statement runs.
    case Cell::kText:
      rc = sqlite3_bind_text(stmt, index, text_.data() + c.offset, int(c.length()), SQLITE_STATIC);
      break;
    case Cell::kBlob:
      rc = sqlite3_bind_blob(stmt, index, text_.data() + c.offset, int(c.length()), SQLITE_STATIC);
      break;
  }
  if (rc != SQLITE_OK) db().failFromEngine(rc);
  return rc == SQLITE_OK;
}

bool RecordSet::mayChange() {
  SQLiteDatabase& connection = db();  // none takes no edit
  if (!editing_) connection.fail(SQLITE_MISUSE, QStringLiteral("a field was set without Edit"));
  return editing_;
}

// A refused value leaves the column's earlier staged value, if any, and makes the next Update fail
// as a whole.
void RecordSet::change(int column, const Cell& c, bool stored) {
  if (!stored) {
    refused_ = true;
    failTooBig();
    return;
  }
  pending_[size_t(column)] = c;
  changed_[size_t(column)] = true;
}

void RecordSet::failTooBig() {
  db().fail(SQLITE_TOOBIG, String::fromUtf8(sqlite3_errstr(SQLITE_TOOBIG)));
}

// Names and fields stay; with no rows left IsEOF holds, so every field reads as null.
void RecordSet::Close() {
  releaseStorage();
  rows_ = 0;
  row_ = 0;
  editing_ = false;
  changed_.assign(columns_, false);
}

// --- DatabaseField ---------------------------------------------------------

DatabaseField::DatabaseField(RecordSet* owner, int column) : owner_(owner), column_(column) {}

String DatabaseField::Name() const { return owner_->names_[size_t(column_)]; }

// A null gives a default String rather than the text of a value; a leading U+FEFF survives through
// TextFromUtf8.
String DatabaseField::StringValue() const {
  const RecordSet::Cell& c = owner_->cell(column_);
  if (c.type() == RecordSet::Cell::kNull) return String();
  std::string scratch;
  const std::string_view bytes = owner_->utf8(c, size_t(column_), scratch);
  return db::TextFromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Texts and blobs are true when they read "true" in any case or parse as a nonzero number: "2.5"
// is true, while "0" and "yes" are false.
bool DatabaseField::BooleanValue() const {
  const RecordSet::Cell& c = owner_->cell(column_);
  switch (c.type()) {
    case RecordSet::Cell::kNull: return false;
    case RecordSet::Cell::kInteger:
    case RecordSet::Cell::kReal: return owner_->isNonZero(c);
    case RecordSet::Cell::kText:
    case RecordSet::Cell::kBlob: break;
  }
  std::string scratch;
  const std::string_view bytes = owner_->utf8(c, size_t(column_), scratch);
  const String text = db::TextFromUtf8(bytes.data(), qsizetype(bytes.size()));
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  return isNumber && number != 0;
}

// The UTF-8 bytes go into text_ at once; change records a refusal if they exceed the engine's
// limit.
void DatabaseField::SetStringValue(const String& v) {
  if (!owner_->mayChange()) return;
  const QByteArray bytes = v.toUtf8();
  RecordSet::Cell c;
  const bool stored =
      owner_->storeText(c, std::string_view(bytes.constData(), size_t(bytes.size())));
  owner_->change(column_, c, stored);
}

// Stored as integer 1 or 0, which reads back as true or false in a BOOLEAN column.
void DatabaseField::SetBooleanValue(bool v) {
  if (!owner_->mayChange()) return;
  RecordSet::Cell c;
  const bool stored = owner_->storeNumber(c, RecordSet::Cell::kInteger, v ? 1 : 0);
  owner_->change(column_, c, stored);
}

}  // namespace fw
