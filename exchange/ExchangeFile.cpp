/*
 * Converts between rows of Aufnahmen and tab-separated exchange lines, taking the columns and
 * their order from RecordColumns in both directions. ExchangeValue flattens line breaks to "||"
 * and tabs to blanks, and WriteExchangeFile joins a row's flattened values with tabs.
 * ExchangeRecord undoes this for one line the import reads: it turns "||" back into line feeds and
 * checks each converted date with WhyNotStoredAsGiven.
 */
#include "exchange/ExchangeFile.h"

#include "app/App.h"
#include "app/RecordColumns.h"
#include "app/StoredValue.h"
#include "framework/Runtime.h"
#include "framework/TextStreams.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace fw::literals;
using fw::String;

String ExchangeValue(const String& value) {
  // Most values hold none of the three: handed on as they are, uncopied.
  const bool plain = std::none_of(value.begin(), value.end(),
                                  [](auto c) { return c == u'\n' || c == u'\r' || c == u'\t'; });
  if (plain) return value;
  // CRLF goes first so that it becomes one "||", not two: "a\r\nb" gives "a||b", not "a||||b".
  String v = fw::ReplaceAll(value, u"\r\n"_s, u"||"_s);
  v = fw::ReplaceAll(v, fw::Chr(13), u"||"_s);
  v = fw::ReplaceAll(v, fw::Chr(10), u"||"_s);
  // A value left with no tab can never add a field to its line.
  return fw::ReplaceAll(v, fw::Chr(9), u" "_s);
}

bool WriteExchangeFile(fw::RecordSet& rs, const fw::FolderItem& file) {
  std::unique_ptr<fw::TextOutputStream> out = fw::TextOutputStream::Create(file);
  if (!out) return false;
  // The fields by name, looked up once: each follows the current row.
  std::vector<fw::DatabaseField*> fields;
  // An unknown column name throws here, before anything is written.
  for (const RecordColumn& column : RecordColumns()) fields.push_back(&rs.Field(column.name));
  const String tab = fw::Chr(9);
  String line;
  while (!rs.IsEOF()) {
    line.clear();
    for (fw::DatabaseField* field : fields) {
      // Compares pointers: a tab goes before every field but the first.
      if (field != fields.front()) line += tab;
      line += ExchangeValue(field->StringValue());
    }
    out->WriteLine(line);
    rs.MoveNext();
    fw::BackgroundTask();
  }
  // The result of Close decides success, so a file not written whole gives false.
  return out->Close();
}

fw::DatabaseRecord ExchangeRecord(fw::SQLiteDatabase& db, const String& line,
                                  const String& separator, fw::Integer count, String& refusal) {
  // "||" is turned back before the split; a line feed is no separator, so the field count stays
  // the same.
  const String text = fw::ReplaceAll(line, u"||"_s, fw::Chr(10));
  fw::DatabaseRecord record;
  const std::vector<String> fields = fw::Fields(text, separator);
  const std::array<RecordColumn, 16>& columns = RecordColumns();
  // With 15 fields the last column, Technik, is never set, so it stays NULL.
  for (fw::Integer i = 0;
       i < count && i < fw::Integer(fields.size()) && i < fw::Integer(columns.size()); ++i) {
    const String& field = fields[i];
    const RecordColumn& column = columns[i];
    switch (column.kind) {
      case RecordColumn::kText: record.Column(column.name, field); break;
      case RecordColumn::kDate: {
        const String date = App::ConvertDate(field, 2);
        // Only the first refusal is kept; later dates are converted but no longer checked.
        if (refusal.isEmpty()) refusal = WhyNotStoredAsGiven(db, column.name, date);
        record.Column(column.name, date);
        break;
      }
      // Anything but exactly "true", such as "True" or "1", stores false.
      case RecordColumn::kFlag: record.BooleanColumn(column.name, field == u"true"); break;
    }
  }
  return record;
}
