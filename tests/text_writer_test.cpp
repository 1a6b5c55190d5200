#include "tests/support.h"

namespace {

using TextWriter = TReportTest;

TEST_F(TextWriter, FramesTitlesAndBothKindsOfTable) {
  inventory.Declare("C", "LongLabel", "string", {{"DisplayName", "Lo\nng\tLabel"}});
  inventory.Add("C", R"({"A": "  <a>\tb\nc", "LongLabel": "longer than its cell is",
                         "previous": {"A": "not shown"}})");
  const TColumns columns{{"A", "25%"}, {"LongLabel", "75%"}};
  const TTables tables{RowTable("C", "20%", columns).SetTableWidth("13%"),
                       ColumnTable("C", columns).SetTableWidth("15%").SetTitle("Columns")};
  const std::string rule(202, '=');
  EXPECT_EQ(
      WriteText([&](TWriter& writer) { writer.WriteGenericReport(Report("", "Title", tables)); }),
      "\n\n Title\n" + rule + R"(

+--------------------------+
| A     |<a>bc             |
| LongL |longer than its c |
+--------------------------+

  Columns
+------------------------------+
| A     |LongLabel            |
|------------------------------|
| <a>bc |longer than its cell |
+------------------------------+

)");
}

TEST_F(TextWriter, GivesEachElementOfAnArrayALineOfItsOwn) {
  inventory.Add("C", R"({"A": ["a1", "", " a3", " a4"], "B": ["b1 is cut", "b2", ""],
                         "C": "ends in\u000b"})");
  const auto columns = ColumnTable("C", {{"A", "30%"}, {"B", "30%"}, {"C", "40%"}});
  EXPECT_THAT(WriteText(Showing(TTable(columns).SetTableWidth("15%"))), HasSubstr(R"(
| a1      |b1 is c |ends in    |
|         |b2      |           |
| a3      |        |           |
|  a4     |        |           |
+-)"));
  EXPECT_THAT(WriteText(Showing(RowTable("C", "25%", Rows({"B"})).SetTableWidth("10%"))),
              HasSubstr(R"(
| B     |b1 is cut   |
|       |b2          |
+-)"));
}

TEST_F(TextWriter, AVerticalTabInAValueStartsALineAndLosesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("left\u000bright")", "| left   |\n| right  |\n"},
      {R"("left\u000b right")", "| left   |\n| right  |\n"},
      {R"("a\u000b\u000bb")", "| a      |\n|        |\n| b      |\n"},
      {R"(["x\u000by", "z"])", "| x      |\n| y      |\n| z      |\n"},
  };
  for (const auto& [value, lines] : cases) {
    inventory = TInventory().Add("C", std::string(R"({"A": )") + value + "}");
    EXPECT_THAT(WriteText(Showing(ColumnTable("C", {{"A", "4%"}}))),
                HasSubstr(std::string("|\n") + lines + "+-"))
        << value;
  }
}

TEST_F(TextWriter, WritesTheEventLogsAndTheMergedLogAsTables) {
  inventory.Add("C", R"({"A": "record"})");
  const auto report = Report("", "", {ColumnTable("C", {{"A", "4%"}})});
  for (const auto write : {&TWriter::WriteWindowsLogReport, &TWriter::WriteMergedLogReport}) {
    EXPECT_THAT(WriteText([&](TWriter& writer) { (writer.*write)(report); }),
                HasSubstr("| record |"));
  }
}

TEST_F(TextWriter, GivesAColumnWithoutRoomTwelveCharacters) {
  inventory.Add("C", R"({"A": "0123456789abcdef"})");
  EXPECT_THAT(WriteText(Showing(ColumnTable("C", {{"A", "0%"}, {"A", "1%"}, {"A", "2%"}}))),
              HasSubstr("\n| 0123456789ab |0123456789ab |01 |\n"));
}

TEST_F(TextWriter, PutsAssociatesOnLinesAndTheirArraysOnOne) {
  inventory.Add("C", R"({"id": "c"})").Link("c", {"t1", "t2"});
  inventory.Add("T", R"([{"id": "t1", "V": ["x", "y"]}, {"id": "t2", "V": "z"}])");
  const auto column = TColumn("V", "4%", "T").SetArrayValueSeparator(TColumn::kDashSeparator);
  EXPECT_THAT(WriteText(Showing(ColumnTable("C", {column}))),
              HasSubstr("| x y    |\n| z      |\n"));
}

}  // namespace
