// What a text reads back as once a column has stored it.

#include "framework/Database.h"

#include "framework/db/Statement.h"

namespace fw {

namespace {

// The scratch table's column of each affinity that turns texts into numbers.
const char* ProbeColumn(db::Affinity affinity) {
  switch (affinity) {
    case db::Affinity::kNumeric: return "n";
    case db::Affinity::kInteger: return "i";
    case db::Affinity::kReal: return "r";
    case db::Affinity::kText:
    case db::Affinity::kBlob: break;
  }
  return nullptr;
}

}  // namespace

String SQLiteDatabase::StoredText(const String& table, const String& column, const String& text) {
  // Most texts cannot be numbers and need no engine (the import asks for
  // every date of every line).
  if (!db_ || !db::MayBeNumber(text)) return text;
  const QByteArray tableName = table.toUtf8(), columnName = column.toUtf8();
  const char* declaredType = nullptr;
  if (sqlite3_table_column_metadata(db_, nullptr, tableName.constData(), columnName.constData(),
                                    &declaredType, nullptr, nullptr, nullptr,
                                    nullptr) != SQLITE_OK) {
    return text;
  }
  const char* probeColumn = ProbeColumn(db::AffinityOf(declaredType));
  if (!probeColumn) return text;

  // The engine applies the affinity as it stores a row. A table of one row
  // in a private in-memory database shows what it made of the text, without
  // touching the catalogue, its transaction or its error. Should that fail
  // (no memory), the text is taken as kept, as it always was.
  if (!probe_) {
    sqlite3_open_v2(":memory:", &probe_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (sqlite3_exec(probe_, "CREATE TABLE probe(n NUMERIC, i INTEGER, r REAL)", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
      sqlite3_close_v2(probe_);
      probe_ = nullptr;
      return text;
    }
  }
  const std::string sql = std::string("INSERT OR REPLACE INTO probe(rowid, ") + probeColumn +
                          ") VALUES (1, ?1) RETURNING " + probeColumn;
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(probe_, sql.c_str(), -1, &raw, nullptr);
  db::Statement stmt(raw);
  const QByteArray bytes = text.toUtf8();
  if (!stmt ||
      sqlite3_bind_text(raw, 1, bytes.constData(), int(bytes.size()), SQLITE_STATIC) != SQLITE_OK ||
      sqlite3_step(raw) != SQLITE_ROW) {
    return text;
  }
  // As a record set reads the stored number back.
  const int type = sqlite3_column_type(raw, 0);
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return text;
  if (db::IsBooleanDeclaration(declaredType))
    return String::fromLatin1(sqlite3_column_double(raw, 0) != 0 ? "true" : "false");
  if (type == SQLITE_INTEGER)
    return String::fromStdString(db::IntegerText(sqlite3_column_int64(raw, 0)));
  return String::fromStdString(db::RealText(sqlite3_column_double(raw, 0)));
}

}  // namespace fw
