// Editing the current row of a result and writing it back.
#include "framework/db/RecordingsFixture.h"

#include "framework/Runtime.h"

namespace fw::test {
namespace {

// Every test starts from three rows titled A, B and C, inserted in that order, and the expected
// strings such as "A|B|C" take their IDs to be 1, 2 and 3.
class EditTest : public RecordingsTest {
 protected:
  void SetUp() override {
    RecordingsTest::SetUp();
    for (const char* title : {"A", "B", "C"}) insert({{"Titel", String::fromUtf8(title)}});
  }
  // The form's way of reading one record for a save.
  std::unique_ptr<RecordSet> record(const char* id) {
    // The id goes into a quoted literal, so the query compares ID with a text; the tests pass only
    // fixed digits here.
    return db_.SQLSelect(QStringLiteral("SELECT * FROM Aufnahmen WHERE ID = '") +
                         String::fromUtf8(id) + QLatin1Char('\''));
  }
};

TEST_F(EditTest, UpdateChangesOnlyItsRow) {
  auto rows = record("2");
  ASSERT_NE(rows, nullptr);
  // Edit must come before any field is set; SettingAFieldNeedsEdit shows the error raised
  // otherwise.
  rows->Edit();
  ASSERT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("B2"));
  rows->Field(QStringLiteral("Ort")).SetStringValue(String());
  rows->Field(QStringLiteral("Surr")).SetBooleanValue(true);
  rows->Update();
  ASSERT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();

  // Worked result: row 2 becomes "2" + "B2" + "" + "1", because String() is stored as an empty
  // text and not as NULL, and true is stored as 1. Rows 1 and 3 were never edited, so both of
  // their columns are NULL and each shows "-".
  EXPECT_EQ(column(QStringLiteral("SELECT ID || Titel || ifnull(Ort, '-') || ifnull(Surr, '-') "
                                  "FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("1A--|2B21|3C--"));
  // The record set shows what it wrote, and can be edited again.
  EXPECT_EQ(rows->Field(QStringLiteral("Surr")).StringValue(), QStringLiteral("true"));
  // After an Update, another Edit is needed before the next change. Read through scalar the
  // boolean comes back as "false", although the concatenation above saw the stored true as 1.
  rows->Edit();
  rows->Field(QStringLiteral("Surr")).SetBooleanValue(false);
  rows->Update();
  EXPECT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  EXPECT_EQ(scalar(QStringLiteral("SELECT Surr FROM Aufnahmen WHERE ID = 2")),
            QStringLiteral("false"));
}

TEST_F(EditTest, AwkwardTextsRoundTripThroughUpdate) {
  // Each text gets a fresh record set for row 1 and must read back exactly. The last check shows
  // that the other rows' titles are untouched.
  for (const char* text : kAwkwardTexts) {
    const String value = String::fromUtf8(text);
    auto rows = record("1");
    ASSERT_NE(rows, nullptr);
    rows->Edit();
    rows->Field(QStringLiteral("Bemerkung")).SetStringValue(value);
    rows->Update();
    ASSERT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Bemerkung FROM Aufnahmen WHERE ID = 1")), value);
  }
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("A|B|C"));
}

// The row is gone before the query runs, so the result is empty. Edit, and not SQLSelect, is where
// the missing row is reported.
TEST_F(EditTest, ARowDeletedBeforeTheQueryCannotBeEdited) {
  db_.SQLExecute(QStringLiteral("DELETE FROM Aufnahmen WHERE ID = 2"));
  auto rows = record("2");
  ASSERT_NE(rows, nullptr);
  ASSERT_TRUE(rows->IsEOF());
  rows->Edit();
  EXPECT_TRUE(db_.Error());
  EXPECT_EQ(db_.ErrorMessage(), QStringLiteral("there is no current record to edit"));
}

TEST_F(EditTest, ARowThatVanishedOrChangedAfterTheQueryIsReported) {
  // Each turn first restores row 2 with INSERT OR REPLACE, so the second turn starts from the same
  // row. Changing only Ort, a column the edit never touches, is refused just like a deletion, and
  // 'neu' is never written.
  for (const char* meanwhile : {"DELETE FROM Aufnahmen WHERE ID = 2",
                                "UPDATE Aufnahmen SET Ort = 'anderswo' WHERE ID = 2"}) {
    db_.SQLExecute(QStringLiteral("INSERT OR REPLACE INTO Aufnahmen (ID, Titel) VALUES (2, 'B')"));
    auto rows = record("2");
    ASSERT_NE(rows, nullptr);
    rows->Edit();
    ASSERT_FALSE(db_.Error());
    db_.SQLExecute(String::fromUtf8(meanwhile));
    rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("neu"));
    rows->Update();
    EXPECT_TRUE(db_.Error()) << meanwhile;
    EXPECT_EQ(db_.ErrorMessage(),
              QStringLiteral("the record to update no longer exists or was changed meanwhile"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Aufnahmen WHERE Titel = 'neu'")),
              QStringLiteral("0"));
  }
}

TEST_F(EditTest, SettingAFieldNeedsEdit) {
  auto rows = record("1");
  ASSERT_NE(rows, nullptr);
  // Without Edit, setting a field raises Error and leaves the field's value as it was. The later
  // Update fails as well.
  rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("nein"));
  EXPECT_TRUE(db_.Error());
  rows->Update();
  EXPECT_TRUE(db_.Error());
  EXPECT_EQ(rows->Field(QStringLiteral("Titel")).StringValue(), QStringLiteral("A"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT Titel FROM Aufnahmen WHERE ID = 1")),
            QStringLiteral("A"));
}

TEST_F(EditTest, MovingOnDropsUnsavedChanges) {
  auto rows = db_.SQLSelect(QStringLiteral("SELECT * FROM Aufnahmen ORDER BY ID"));
  ASSERT_NE(rows, nullptr);
  rows->Edit();
  rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("verworfen"));
  // MoveNext drops the pending edit, so the field shows row B. The Update that follows has no edit
  // to write and fails.
  rows->MoveNext();
  EXPECT_EQ(rows->Field(QStringLiteral("Titel")).StringValue(), QStringLiteral("B"));
  rows->Update();
  EXPECT_TRUE(db_.Error());
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("A|B|C"));
}

// A set kept past its connection: its rows still read, while an edit, which
// would need the connection, is refused as a misuse. Closing and destroying
// it touch nothing of the connection.
TEST_F(EditTest, ASetOutlivingItsConnectionReadsItsRowsAndTakesNoEdit) {
  // connectAgain gives a second connection. Edit succeeds while that connection lives, and the
  // reset at the next lines destroys it while the set is kept.
  auto other = connectAgain();
  auto rows = other->SQLSelect(QStringLiteral("SELECT * FROM Aufnahmen ORDER BY ID"));
  ASSERT_NE(rows, nullptr);
  rows->Edit();
  ASSERT_FALSE(other->Error());
  other.reset();

  DatabaseField& title = rows->Field(QStringLiteral("Titel"));
  EXPECT_EQ(title.StringValue(), QStringLiteral("A"));
  // Reading and MoveNext still work on rows the set already holds. Every setter, Update and Edit
  // instead throw NilObjectException.
  EXPECT_THROW(title.SetStringValue(QStringLiteral("neu")), NilObjectException);
  EXPECT_THROW(rows->Field(QStringLiteral("Surr")).SetBooleanValue(true), NilObjectException);
  EXPECT_THROW(rows->Update(), NilObjectException);
  rows->MoveNext();
  EXPECT_EQ(title.StringValue(), QStringLiteral("B"));
  EXPECT_THROW(rows->Edit(), NilObjectException);
  rows->Close();
  EXPECT_TRUE(rows->IsEOF());
  rows.reset();
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("A|B|C"));
}

struct EditableCase {
  const char* sql;
  bool editable;
};

class EditableTest : public EditTest, public ::testing::WithParamInterface<EditableCase> {};

// Update needs to know the one row it writes: the table's rowid must be
// among the columns, and every column must come from that table.
TEST_P(EditableTest, OnlyAResultWithItsRowidCanBeEdited) {
  // Editable cases: SELECT * includes ID; "ID AS Nummer" keeps the rowid under another name;
  // "rowid" names it directly. A Titel alone has no rowid, upper(Titel) is computed, and a literal
  // has no table at all.
  auto rows = db_.SQLSelect(String::fromUtf8(GetParam().sql));
  ASSERT_NE(rows, nullptr) << db_.ErrorMessage().toStdString();
  rows->Edit();
  // Non-editability is reported by Edit; the select itself succeeds.
  EXPECT_EQ(db_.Error(), !GetParam().editable) << db_.ErrorMessage().toStdString();
  if (!GetParam().editable) return;
  rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("neu"));
  rows->Update();
  EXPECT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("neu|B|C"));
}

INSTANTIATE_TEST_SUITE_P(
    Results, EditableTest,
    ::testing::Values(EditableCase{"SELECT * FROM Aufnahmen WHERE ID = '1'", true},
                      EditableCase{"SELECT Titel, ID AS Nummer FROM Aufnahmen WHERE ID = 1", true},
                      EditableCase{"SELECT rowid, Titel FROM Aufnahmen WHERE ID = 1", true},
                      EditableCase{"SELECT Titel FROM Aufnahmen WHERE ID = 1", false},
                      EditableCase{"SELECT ID, upper(Titel) AS Titel FROM Aufnahmen", false},
                      EditableCase{"SELECT 1 AS Titel", false}));

// Both columns name the same table, but not the same row.
TEST_F(EditTest, ASelfJoinNeverUpdatesTheWrongRow) {
  // The rowid comes from alias a (row 1) and Titel from alias b (row 3). Writing that Titel by
  // that rowid would hit row 1, so Update must fail and leave every title as it was.
  auto rows = db_.SQLSelect(QStringLiteral(
      "SELECT a.ID, b.Titel FROM Aufnahmen a, Aufnahmen b WHERE a.ID = 1 AND b.ID = 3"));
  ASSERT_NE(rows, nullptr);
  rows->Edit();
  rows->Field(QStringLiteral("Titel")).SetStringValue(QStringLiteral("falsch"));
  rows->Update();
  EXPECT_TRUE(db_.Error());
  EXPECT_EQ(column(QStringLiteral("SELECT Titel FROM Aufnahmen ORDER BY ID")),
            QStringLiteral("A|B|C"));
}

}  // namespace
}  // namespace fw::test
