#pragma once
// Small helpers shared by the database plug-in's sources.

#include "framework/String.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace fw::db {

struct Finalize {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
// Owns a prepared statement; finalizing it releases its locks.
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// "name" as an SQL identifier, inner double quotes doubled.
String QuoteIdentifier(const String& name);

// True when [p, end) holds only blanks, semicolons and comments, i.e. no
// second statement follows the one SQLite prepared.
bool OnlyBlanksFollow(const char* p, const char* end);

// A stored text from its UTF-8 bytes. Unlike QString::fromUtf8, a U+FEFF
// at its start is kept: it is part of the value, not a byte-order mark.
String TextFromUtf8(const char* bytes, qsizetype length);

// A column declared BOOLEAN (or BOOL) reads back as "true"/"false".
bool IsBooleanDeclaration(const char* declaredType);

// How a stored number reads back as text: an integer in full, a real in at
// most 15 significant digits, as the engine keeps them.
std::string IntegerText(long long value);
std::string RealText(double value);

// A column's affinity, by the engine's documented rule on its declared type.
enum class Affinity { kText, kNumeric, kInteger, kReal, kBlob };
Affinity AffinityOf(const char* declaredType);

// False for a text the engine can never take for a number: anything but
// white space around a sign, digits, one point and one exponent. True for
// every well-formed number and for a few texts that only look like one, so
// that only these need to be put to the engine.
bool MayBeNumber(const String& text);

}  // namespace fw::db
