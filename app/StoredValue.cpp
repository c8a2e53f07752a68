/*
 * Asks the engine what a text would read back as in a column of Aufnahmen, and words the refusal
 * the import and the record form show when it differs.
 */
#include "app/StoredValue.h"

using namespace fw::literals;

fw::String WhyNotStoredAsGiven(fw::SQLiteDatabase& db, const fw::String& column,
                               const fw::String& text) {
  const fw::String stored = db.StoredText(u"Aufnahmen"_s, column, text);
  if (stored == text) return fw::String();
  return u"„"_s + text + u"“ würde in der Spalte "_s + column + u" als Zahl "_s + stored +
         u" gespeichert."_s;
}
