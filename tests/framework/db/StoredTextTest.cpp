// What a text reads back as once stored: told beforehand by StoredText,
// and checked here against what the engine really keeps.
#include "framework/db/RecordingsFixture.h"

namespace fw::test {
namespace {

// keptByADateColumn is true when Aufnahmen's Schnitt column gives the text back unchanged.
struct TextCase {
  const char* text;
  bool keptByADateColumn;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredTextTest : public RecordingsTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  // A column of every affinity, as other tables may declare them.
  void SetUp() override {
    RecordingsTest::SetUp();
    // By SQLite's affinity rules: date and boolean take NUMERIC, varchar takes TEXT, integer takes
    // INTEGER, real takes REAL, numeric takes NUMERIC, and the untyped x takes BLOB (none).
    db_.SQLExecute(QStringLiteral(
        "CREATE TABLE Typen (d date, v varchar, b boolean, i integer, r real, n numeric, x)"));
    ASSERT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  }

  // What `text` really reads back as from `column` of `table`.
  String storedAndRead(const String& table, const String& column, const String& text) {
    // Emptying the table first lets scalar see only the row inserted next.
    db_.SQLExecute(QStringLiteral("DELETE FROM ") + table);
    DatabaseRecord record;
    record.Column(column, text);
    db_.InsertRecord(table, record);
    EXPECT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
    return scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
  }
};

TEST_P(StoredTextTest, TellsWhatADateColumnGivesBack) {
  const String text = String::fromUtf8(GetParam().text);
  // The prediction must match what the engine really returns. Example: "1.50" is told and read
  // back as "1.5", so that case is marked not kept.
  const String told = db_.StoredText(QStringLiteral("Aufnahmen"), QStringLiteral("Schnitt"), text);
  EXPECT_EQ(told, storedAndRead(QStringLiteral("Aufnahmen"), QStringLiteral("Schnitt"), text));
  EXPECT_EQ(told == text, GetParam().keptByADateColumn) << told.toStdString();
}

TEST_P(StoredTextTest, TellsWhatAColumnOfEveryAffinityGivesBack) {
  const String text = String::fromUtf8(GetParam().text);
  for (const char* column : {"d", "v", "b", "i", "r", "n", "x"}) {
    const String name = String::fromLatin1(column);
    EXPECT_EQ(db_.StoredText(QStringLiteral("Typen"), name, text),
              storedAndRead(QStringLiteral("Typen"), name, text))
        << "column " << column;
  }
}

// Texts that read as a number but not in the number's own written form change on storing, for
// example "+5", " 12" or "0012". "05.03.12", "NaN" and "0x10" are no such numbers and stay as they
// are.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextTest,
    ::testing::Values(
        // Turned into another text.
        TextCase{"10.2000", false}, TextCase{"03.1999", false}, TextCase{"1.50", false},
        TextCase{"1e3", false}, TextCase{"+5", false}, TextCase{" 12", false},
        TextCase{"12 ", false}, TextCase{"0012", false}, TextCase{"1.0e2", false},
        TextCase{"1.", false}, TextCase{".5", false}, TextCase{"1e+15", false},
        TextCase{"99999999999999999999", false}, TextCase{"1e999", false},
        // Kept as they are.
        TextCase{"2012", true}, TextCase{"1.5", true}, TextCase{"-3", true}, TextCase{"0.1", true},
        TextCase{"ja", true}, TextCase{"ok", true}, TextCase{"", true}, TextCase{"05.03.12", true},
        TextCase{"24.12.2008", true}, TextCase{"2008-12-24", true}, TextCase{"1.12.2012", true},
        TextCase{"1-2", true}, TextCase{"- 1", true}, TextCase{"1e", true}, TextCase{"e1", true},
        TextCase{"0x10", true}, TextCase{"inf", true}, TextCase{"NaN", true},
        TextCase{"12\xc2\xa0", true}, TextCase{"\xd9\xa1\xd9\xa2", true}));

TEST_F(RecordingsTest, StoredTextKeepsTheTextOfAColumnOrTableThatIsNotThere) {
  // A missing column, a missing table or an unconnected database all give the text back unchanged.
  EXPECT_EQ(db_.StoredText(QStringLiteral("Aufnahmen"), QStringLiteral("Keine"), "1.50"), "1.50");
  EXPECT_EQ(db_.StoredText(QStringLiteral("Keine"), QStringLiteral("Schnitt"), "1.50"), "1.50");
  SQLiteDatabase unconnected;
  EXPECT_EQ(unconnected.StoredText(QStringLiteral("Aufnahmen"), QStringLiteral("Schnitt"), "1.50"),
            "1.50");
}

// The answer is found beside the catalogue: an open transaction and the
// connection's error stay as they were.
TEST_F(RecordingsTest, StoredTextLeavesTheCatalogueAndItsTransactionAlone) {
  // An uncommitted insert and a failed query's error are both pending. StoredText must still
  // answer "1.5" for "1.50" and disturb neither: the error message stays, and the commit succeeds
  // with the row.
  Transaction transaction(db_);
  insert({{"Titel", QStringLiteral("offen")}});
  db_.SQLSelect(QStringLiteral("SELECT Titl FROM Aufnahmen"));
  ASSERT_TRUE(db_.Error());
  EXPECT_EQ(db_.StoredText(QStringLiteral("Aufnahmen"), QStringLiteral("Schnitt"), "1.50"), "1.5");
  EXPECT_TRUE(db_.Error());
  EXPECT_EQ(db_.ErrorMessage(), QStringLiteral("no such column: Titl"));
  EXPECT_TRUE(transaction.Commit());
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen")), QStringLiteral("offen"));
}

}  // namespace
}  // namespace fw::test
