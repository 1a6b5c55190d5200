#include "report/instance_sorter.h"
#include "tests/support.h"

namespace {

class Sort : public TReportTest {
 protected:
  // The ids of the instances of "Item" in their sorted order, such as "bca".
  std::string Sorted(bool ascending) {
    TInstances items = InstancesOf(Load().GetClass("Item"));
    TWriter::InstanceSorter("Key", ascending).Sort(items);
    std::string ids;
    for (const TCIMInstance* item : items) ids += item->GetId();
    return ids;
  }

  // Gives the keys, a JSON array, to new instances with the next ids from "a" on.
  void AddKeys(const std::string& className, const std::string& keys) {
    for (const json& key : json::parse(keys)) {
      inventory.Add(className, json{{"id", std::string(1, nextId++)}, {"Key", key}}.dump());
    }
  }

  char nextId = 'a';
};

TEST_F(Sort, OrdersEachKindOfKey) {
  const struct {
    const char* keys;
    const char* ascending;
    const char* descending;
  } cases[] = {
      {R"(["10", "9", "0011"])", "bac", "cab"},
      {R"(["100000000000000000000001", "4294967297", "100000000000000000000000", "2"])",
       "dbca",
       "acbd"},
      {R"(["18446744073709551616", "9999999999999999999", "18446744073709551615"])", "bca", "acb"},
      {R"(["30000000000000000000", "0020000000000000000000"])", "ba", "ab"},
      {R"(["b", "A", "_", "a1", "é"])", "bdace", "ecadb"},
      {R"(["a long key, same start: b", "A long key, same start: a", "a long"])", "cba", "abc"},
      // Compared pair by pair as numbers or as texts, these three would form a circle.
      {R"(["1a", "10", "9"])", "cba", "abc"},
      // Equal keys keep their order in both directions.
      {R"(["x", "0", "X", "", null])", "bdeac", "acbde"},
      // Keys that are not text go the other way round.
      {R"([3, 12, null, -7, 3])", "baedc", "cdaeb"},
      {R"(["2026-01-02T00:00:00", "2026-03-01T00:00:00", "2025-12-31T23:59:59"])", "bac", "cab"},
  };
  for (const auto& [keys, ascending, descending] : cases) {
    inventory = {};
    nextId = 'a';
    AddKeys("Item", keys);
    EXPECT_EQ(Sorted(true), ascending) << keys;
    EXPECT_EQ(Sorted(false), descending) << keys;
  }
}

TEST_F(Sort, IsStableOnAListTooLongForAnInsertionSort) {
  for (int pair = 0; pair < 12; ++pair) AddKeys("Item", R"(["2", "1"])");
  EXPECT_EQ(Sorted(true), "bdfhjlnprtvxacegikmoqsuw");
  EXPECT_EQ(Sorted(false), "acegikmoqsuwbdfhjlnprtvx");
}

TEST_F(Sort, GivesKeysOfMixedTypesOneOrder) {
  inventory.Class("Item").Class("Numbered", "Item").Class("Named", "Item");
  AddKeys("Item", R"(["2026-01-02T00:00:00"])");
  AddKeys("Numbered", "[1, 20]");
  AddKeys("Named", R"(["x", "5"])");
  EXPECT_EQ(Sorted(true), "edacb");
  EXPECT_EQ(Sorted(false), "bcade");
}

TEST_F(Sort, TakesThePreviousValueOfANullKey) {
  inventory.Add("Item", R"([{"id": "a", "Key": null, "previous": {"Key": "7"}},
                            {"id": "b", "Key": "5", "previous": {"Key": "9"}}])");
  EXPECT_EQ(Sorted(true), "ba");
}

TEST_F(Sort, AMissingKeyMovesNothingAndASingleInstanceNeedsNone) {
  inventory.Add("Item", R"({"id": "a"})");
  EXPECT_EQ(Sorted(true), "a");

  inventory = {};
  inventory.Add("Item", R"([{"Key": "3"}, {"Key": "2"}, {"Key": "1"}, {}])");
  WriteHtml(Showing(ColumnTable("Item", {{"Key", "9%"}}).SetSortProperty("Key")));
  EXPECT_THAT(ValueRows("page"), ElementsAre("3", "2", "1", ""));
  EXPECT_THAT(log, ElementsAre("[0] Error sorting: property not found: Item.Key"));
}

using Engine = TReportTest;

TEST_F(Engine, LinksAReportOnlyWhenATableHasInstances) {
  inventory.Class("Empty").Add("Full", R"({"Name": "n"})");
  const auto table = [](const char* name) {
    return ColumnTable(name, {{"Name", "9%"}}).SetTitle(name);
  };
  WriteHtml([&](TWriter& writer) {
    writer.WriteGenericReport(Report("none", "None", {table("Absent"), table("Empty")}));
    writer.WriteGenericReport(Report("some", "Some", {table("Full"), table("Empty")}));
  });
  EXPECT_THAT(Outline("none"), ElementsAre("# None"));
  EXPECT_THAT(Outline("some"), ElementsAre("# Some", "## Full", "table Full", "Name", "n"));
  EXPECT_THAT(Navigation(), ElementsAre("None", "Some -> some"));
}

TEST_F(Engine, PassesOnALookUpFailureOtherThanAnAbsentClass) {
  lookUpFailure = kStatusFailed;
  EXPECT_EQ(StatusOf([&] { WriteHtml(Showing(ColumnTable("C", {}))); }), kStatusFailed);
}

TEST_F(Engine, FollowsEachInstanceWithItsNestedTable) {
  inventory.Add("Outer", R"([{"id": "o1", "N": "o1"}, {"id": "o2", "N": "o2"}])");
  inventory.Add("Inner", R"([{"id": "i1", "N": "i1"}, {"id": "i2", "N": "i2"}])");
  inventory.Link("o1", {"i2", "o2", "i1"});
  auto inner = ColumnTable("Inner", {{"N", "9%"}});
  inner.SetTitle("In").EnableSubTitle().SetUniqueIdProperty("N").SetTrailingSeparator();

  WriteHtml(Showing(Nest(ColumnTable("Outer", {{"N", "9%"}}).SetTitle("Out"), inner)));
  EXPECT_EQ(Outline("page"),
            Lines("## Out; table Outer; N; o1; ### In; table Inner_i2; N; i2; i1; "
                  "table Outer; N; o2"));
  EXPECT_THAT(Page("page"), HasSubstr("i1</td>\n</tr>\n</table>\n<br><table"));

  WriteHtml(Showing(Nest(RowTable("Outer", "9%", Rows({"N"})).SetUniqueIdProperty("N"), inner)));
  EXPECT_EQ(Outline("page"),
            Lines("table Outer_o1; N|o1; ### In; table Inner_i2; N; i2; i1; "
                  "table Outer_o2; N|o2"));
}

TEST_F(Engine, TakesALabelFromTheOverrideThenTheDeclarationThenTheName) {
  inventory.Declare("C", "A", "string", {{"DisplayName", "Own"}}).Add("C", "{}");
  inventory.Declare("Target", "A", "string", {{"DisplayName", "Target's"}});
  const TColumns columns{
      {"A", "9%", "Target", "Override"},
      {"A", "9%"},
      {"A", "9%", "Target"},
      {"A", "9%", "Absent"},
      {"Undeclared", "9%"},
  };
  WriteHtml(Showing(ColumnTable("C", columns)));
  EXPECT_THAT(Outline("page"), Contains("Override|Own|Target's|A|Undeclared"));
}

TEST_F(Engine, FormatsEachTypeOfValue) {
  inventory.Declare("C", "Day", "datetime", {{"NOTIMEPRECISION", true}});
  inventory.Declare("C", "NoTime", "datetime");
  inventory.Add("C", R"({"Day": "2026-03-14T09:26:53", "NoTime": null, "Flag": [false, true],
      "Times": ["2026-03-14T09:26:53", "2026-03-15T00:00:00"], "List": [-9223372036854775808, 2]})");
  TColumns rows = Rows({"Day", "NoTime", "Flag", "Times", "List", "Missing"});
  for (const auto separator :
       {TColumn::kCommaSeparator, TColumn::kSpaceSeparator, TColumn::kDashSeparator}) {
    rows.push_back(Row("List").SetArrayValueSeparator(separator));
  }
  WriteHtml(Showing(RowTable("C", "9%", rows)));
  EXPECT_EQ(Outline("page"),
            Lines("table C; Day|2026-03-14; NoTime|; Flag|false<br>true; "
                  "Times|2026-03-14 09:26:53 2026-03-15 00:00:00 ; List|-9223372036854775808<br>2; "
                  "Missing|; List|-9223372036854775808, 2; List|-9223372036854775808 2; "
                  "List|-9223372036854775808-2"));
}

}  // namespace
