#pragma once
// What the user typed or imported must come back as it was given: a text
// that a date column would keep as a number that reads otherwise ("1.50"
// as 1.5, "10.2000" as 10.2) is refused, not stored.

#include "framework/Database.h"
#include "framework/String.h"

// Why `text` cannot be stored in `column` of Aufnahmen as it is, in the
// words the import and the record form show; empty when it comes back as
// it is.
fw::String WhyNotStoredAsGiven(fw::SQLiteDatabase& db, const fw::String& column,
                               const fw::String& text);
