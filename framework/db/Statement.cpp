/*
 * Text and SQL helpers for the database sources. They turn stored UTF-8 into strings without
 * losing a leading U+FEFF, quote identifiers, check that only blanks and comments follow a
 * prepared statement, format stored numbers, and judge a declared type's affinity or whether a
 * text could become a number. The functions share no state and can be called in any order.
 */
#include "framework/db/Statement.h"

#include <QStringDecoder>

#include <strings.h>

namespace fw::db {
namespace {

// SQLite's white space (space, tab, LF, VT, FF, CR) and empty statements.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == ';'; }

}  // namespace

// Only texts that start with the UTF-8 bytes of U+FEFF take the slower decoder, which is told to
// keep that character instead of dropping it as a mark.
String TextFromUtf8(const char* bytes, qsizetype length) {
  // Most texts do not start with one: Qt's fast path for those.
  if (length < 3 || QByteArrayView(bytes, 3) != QByteArrayView("\xEF\xBB\xBF"))
    return String::fromUtf8(bytes, length);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(bytes, length));
}

// Example: a"b becomes "a""b".
String QuoteIdentifier(const String& name) {
  String quoted = name;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool OnlyBlanksFollow(const char* p, const char* end) {
  while (p < end) {
    if (IsBlank(*p)) {
      ++p;
    } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
      p += 2;
      while (p < end && !(end - p >= 2 && p[0] == '*' && p[1] == '/')) ++p;
      p = (p < end) ? p + 2 : end;  // an unclosed comment runs to the end
    } else {
      return false;
    }
  }
  return true;
}

// A null declared type, as for an expression column, is never boolean; the whole name must match,
// so BOOLEANS does not count.
bool IsBooleanDeclaration(const char* declaredType) {
  return declaredType &&
         (strcasecmp(declaredType, "boolean") == 0 || strcasecmp(declaredType, "bool") == 0);
}

std::string IntegerText(long long value) { return std::to_string(value); }

// Fifteen significant digits in the shorter of fixed and exponent form: 0.1 reads 0.1, and 1e20
// reads 1e+20.
std::string RealText(double value) { return String::number(value, 'g', 15).toStdString(); }

// The first match decides, in the engine's order: FLOATING POINT contains INT and is integer, not
// real, and no declared type at all is blob.
Affinity AffinityOf(const char* declaredType) {
  const QByteArray type = QByteArray(declaredType ? declaredType : "").toUpper();
  if (type.contains("INT")) return Affinity::kInteger;
  if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"))
    return Affinity::kText;
  if (type.contains("BLOB") || type.isEmpty()) return Affinity::kBlob;
  if (type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB"))
    return Affinity::kReal;
  return Affinity::kNumeric;
}

// A sign is allowed only at the start or right after the exponent, one point only before the
// exponent, the exponent only after a digit, and at least one digit is needed. " -1.5e3 " and "1e"
// pass, while "1.2.3" and "e5" fail.
bool MayBeNumber(const String& text) {
  const String t = text.trimmed();  // the engine's white space is among Qt's
  bool digit = false, point = false, exponent = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    // Only ASCII digits count, since QChar::isDigit also accepts the digits of other scripts.
    if (c.isDigit() && c.unicode() < 128) {
      digit = true;
    } else if (c == u'+' || c == u'-') {
      if (i > 0 && t[i - 1] != u'e' && t[i - 1] != u'E') return false;
    } else if (c == u'.' && !point && !exponent) {
      point = true;
    } else if ((c == u'e' || c == u'E') && !exponent && digit) {
      exponent = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace fw::db
