// The connection stores nothing longer than its record sets read back: one
// length limit, lowered here so that no test needs values of 512 MiB.
#include "framework/db/RecordingsFixture.h"

#include <ostream>
#include <tuple>

namespace fw::test {
namespace {

constexpr int kLimit = 1000;  // above the schema's longest CREATE statement

enum class Writer { kInsertRecord, kUpdate };
void PrintTo(Writer w, std::ostream* os) {
  *os << (w == Writer::kInsertRecord ? "insert" : "update");
}

struct LengthCase {
  const char* what;
  int length;  // of v, in bytes
  bool stored;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.what; }

// A row of Werte with w = 'neu' and a v of n bytes (n from 58 to 8,185)
// takes n + 8 bytes as the engine stores it: a header of five (its own
// length, the ID kept as the rowid, v's type in two bytes, w's type) and
// w's three.
const LengthCase kCases[] = {
    {"the longest row", kLimit - 8, true},
    {"a row one byte longer", kLimit - 7, false},
    {"a value one byte over the limit", kLimit + 1, false},
};

class LengthLimitTest : public RecordingsTest {
 protected:
  void SetUp() override {
    RecordingsTest::SetUp();
    db_.SQLExecute(QStringLiteral("CREATE TABLE Werte (ID integer PRIMARY KEY, v, w)"));
    db_.SQLExecute(QStringLiteral("INSERT INTO Werte VALUES (1, 'alt', 'alt')"));
    ASSERT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
    db_.SetLengthLimit(kLimit);
  }
  std::unique_ptr<RecordSet> firstRow() {
    return db_.SQLSelect(QStringLiteral("SELECT * FROM Werte WHERE ID = 1"));
  }
  // Every row as ID, w and the length of v.
  String rows() {
    return column(QStringLiteral("SELECT ID || w || length(v) FROM Werte ORDER BY ID"));
  }
  void expectTooBig() {
    EXPECT_TRUE(db_.Error());
    EXPECT_EQ(db_.ErrorCode(), 18);
    EXPECT_EQ(db_.ErrorMessage(), QStringLiteral("string or blob too big"));
  }
};

class LengthCaseTest : public LengthLimitTest,
                       public ::testing::WithParamInterface<std::tuple<Writer, LengthCase>> {};

TEST_P(LengthCaseTest, AValueIsWrittenWholeAndReadBackOrNothingIsWritten) {
  const auto& [writer, c] = GetParam();
  const String value(c.length, QLatin1Char('x'));
  if (writer == Writer::kInsertRecord) {
    DatabaseRecord record;
    record.Column(QStringLiteral("v"), value);
    record.Column(QStringLiteral("w"), QStringLiteral("neu"));
    db_.InsertRecord(QStringLiteral("Werte"), record);
  } else {
    auto row = firstRow();
    ASSERT_NE(row, nullptr);
    row->Edit();
    row->Field(QStringLiteral("v")).SetStringValue(value);
    row->Field(QStringLiteral("w")).SetStringValue(QStringLiteral("neu"));
    row->Update();
  }
  if (!c.stored) {
    expectTooBig();
    EXPECT_EQ(rows(), QStringLiteral("1alt3"));
    return;
  }
  EXPECT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  const String length = String::number(c.length);
  EXPECT_EQ(rows(), writer == Writer::kInsertRecord ? QStringLiteral("1alt3|2neu") + length
                                                    : QStringLiteral("1neu") + length);
  EXPECT_EQ(scalar(QStringLiteral("SELECT v FROM Werte WHERE w = 'neu'")), value);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LengthCaseTest,
                         ::testing::Combine(::testing::Values(Writer::kInsertRecord,
                                                              Writer::kUpdate),
                                            ::testing::ValuesIn(kCases)));

// The edit's other fields alone must not be saved as if the whole edit was:
// Update fails as the field did, however the connection fared meanwhile.
TEST_F(LengthLimitTest, AFieldRefusedAsTooLongKeepsUpdateFromWritingUntilTheNextEdit) {
  auto row = firstRow();
  ASSERT_NE(row, nullptr);
  row->Edit();
  row->Field(QStringLiteral("v")).SetStringValue(String(kLimit + 1, QLatin1Char('x')));
  expectTooBig();
  row->Field(QStringLiteral("w")).SetStringValue(QStringLiteral("neu"));
  row->Update();
  expectTooBig();
  ASSERT_NE(firstRow(), nullptr);  // a good query clears Error
  row->Update();
  expectTooBig();
  EXPECT_EQ(rows(), QStringLiteral("1alt3"));

  row->Edit();
  row->Field(QStringLiteral("w")).SetStringValue(QStringLiteral("neu"));
  row->Update();
  EXPECT_FALSE(db_.Error()) << db_.ErrorMessage().toStdString();
  EXPECT_EQ(rows(), QStringLiteral("1neu3"));
}

}  // namespace
}  // namespace fw::test
