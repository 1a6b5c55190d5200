#include <fstream>
#include <sstream>

#include "runner/inventory.h"
#include "tests/support.h"
#include "zul/os_specific.h"

namespace {

using Host = TReportTest;

TLines Ids(const TInstances& instances) {
  TLines ids;
  for (const TCIMInstance* instance : instances) ids.push_back(instance->GetId());
  return ids;
}

TEST_F(Host, EnumeratesSubclassesInTheOrderOfTheFile) {
  inventory.Add("Base", R"({"id": "base"})").Class("Left", "Base").Class("Leaf", "Left");
  inventory.Class("Right", "Base").Add("Right", R"({"id": "right"})");
  inventory.Add("Leaf", R"({"id": "leaf"})").Add("Left", R"({"id": "left"})");
  const TContainer& container = Load();

  const TCIMClass& base = *container.GetClass("Base");
  EXPECT_THAT(Ids(base.EnumerateInstances(true)), ElementsAre("base", "left", "leaf", "right"));
  EXPECT_THAT(Ids(base.EnumerateInstances(false)), ElementsAre("base"));
  EXPECT_EQ(StatusOf([&] { container.GetClass("base"); }), kStatusClassNotFound);
}

TEST_F(Host, ListsTheGivenPropertiesInDeclarationOrderWithInheritedOnesFirst) {
  inventory.Declare("Base", "Z", "string").Declare("Base", "Unset", "string");
  inventory.Class("Sub", "Base").Add("Sub", R"({"M": 1, "A": 2, "Z": "redeclared"})");
  const TCIMInstance& instance = *InstancesOf(Load().GetClass("Sub")).at(0);

  TLines names;
  for (const auto* property : instance.EnumerateProperties()) names.push_back(property->GetName());
  EXPECT_THAT(names, ElementsAre("Z", "M", "A"));
  EXPECT_EQ(instance.FindProperty("Unset"), nullptr);
  EXPECT_EQ(StatusOf([&] { instance.GetProperty("Unset"); }), kStatusPropertyNotFound);
}

TEST_F(Host, FiltersAssociationsByClassAndRoleAndListsEachAssociateOnce) {
  inventory.Class("Tie").Class("Strong", "Tie").Link("hub", {"b", "a", "b"}, "Strong");
  inventory.Link("c", {"hub"}, "Loose")
      .Add("Loose", R"({"Antecedent": "@hub", "Dependent": null})");
  inventory.Add("Node", R"([{"id": "hub"}, {"id": "a"}])");
  inventory.Class("Special", "Node").Add("Special", R"([{"id": "b"}, {"id": "c"}])");
  const TContainer& container = Load();
  TCIMInstance* hub = InstancesOf(container.GetClass("Node")).at(0);

  EXPECT_THAT(Ids(hub->Associators("", "Node", "", "")), ElementsAre("b", "a", "c"));
  EXPECT_THAT(Ids(hub->Associators("Tie", "", "", "")), ElementsAre("b", "a"));
  EXPECT_THAT(Ids(hub->Associators("", "Special", "", "")), ElementsAre("b", "c"));
  EXPECT_THAT(Ids(hub->Associators("", "", "Dependent", "")), ElementsAre("c"));
  EXPECT_THAT(Ids(hub->Associators("", "", "", "Dependent")), ElementsAre("b", "a"));
  EXPECT_EQ(hub->References("Tie", "").size(), 3u);
  EXPECT_THAT(hub->References("Tie", "Dependent"), IsEmpty());
  EXPECT_EQ(container.GetClass("Node")->FindInstance(TCIMReference(hub)), hub);
  EXPECT_EQ(container.GetClass("Special")->FindInstance(TCIMReference(hub)), nullptr);
}

TEST_F(Host, OnlyARecordedPreviousValueOutlivesSetValue) {
  inventory.Add("C", R"({"Plain": 1, "Recorded": "4", "previous": {"Recorded": "4"}})");
  const TCIMInstance& instance = *InstancesOf(Load().GetClass("C")).at(0);
  TCIMProperty& plain = *instance.FindProperty("Plain");
  TCIMProperty& recorded = *instance.FindProperty("Recorded");

  plain.SetValue(TCIMValue(std::int64_t{2}));
  EXPECT_EQ(plain.PrevToString(), "2");
  EXPECT_FALSE(plain.IsPrevValueDifferent());
  recorded.SetValue(TCIMValue(std::int64_t{4}));
  EXPECT_FALSE(recorded.IsPrevValueDifferent());
  recorded.SetValue(TCIMValue(std::int64_t{5}));
  EXPECT_EQ(recorded.PrevToString(), "4");
  EXPECT_TRUE(recorded.IsPrevValueDifferent());
}

TEST_F(Host, ConvertsOnlyNumbersToNumbersAndOrdersNullFirst) {
  const TCIMValue null = TCIMValue::Null(kCIMTypeInteger);
  const TCIMValue negative(std::int64_t{-5});
  EXPECT_EQ(static_cast<unsigned short>(TCIMValue(std::string("36"))), 36);
  EXPECT_TRUE(null < negative);
  EXPECT_EQ(static_cast<TCIMReference>(null).GetTarget(), nullptr);
  for (const TCIMValue& value :
       {null, TCIMValue(std::string("3x")), TCIMValue::Array(kCIMTypeInteger, {negative})}) {
    EXPECT_EQ(StatusOf([&] { (void)static_cast<unsigned int>(value); }), kStatusTypeMismatch);
    EXPECT_EQ(StatusOf([&] { (void)static_cast<bool>(value); }), kStatusTypeMismatch);
  }
}

TEST_F(Host, FileHelpersTellTheirFailuresApart) {
  const std::string file = directory / "file";
  std::ofstream(file) << "new";
  std::ofstream(site / "copy") << "old and longer";
  TOSSpecific::FileCopy(file, site / "copy");
  EXPECT_EQ(ReadFile(site / "copy"), "new");

  EXPECT_EQ(StatusOf([&] { TOSSpecific::CreateDir(site); }), kStatusAlreadyExists);
  EXPECT_EQ(StatusOf([&] { TOSSpecific::CreateDir(file); }), kStatusFileError);
  EXPECT_EQ(StatusOf([&] { TOSSpecific::CreateDir(site / "no/parent"); }), kStatusFileError);
  EXPECT_EQ(StatusOf([&] { TOSSpecific::FileCopy(site / "none", file); }), kStatusFileError);

  std::filesystem::permissions(directory, std::filesystem::perms(0555));
  const TUnprivileged unprivileged;
  EXPECT_EQ(StatusOf([&] { TOSSpecific::CreateDir(directory / "new"); }), kStatusAccessDenied);
  EXPECT_EQ(StatusOf([&] { TOSSpecific::FileCopy(file, directory / "new"); }), kStatusAccessDenied);
}

std::string ComplaintAbout(const std::string& text) {
  std::istringstream input(text);
  TContainer container;
  try {
    LoadInventory(input, container);
    return "accepted";
  } catch (const TInventoryError& error) {
    return error.what();
  }
}

TEST(Inventory, RefusesABadStructureAndSaysWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"classes": [)", "malformed JSON"},
      {std::string(R"({"classes": []})") + '\0' + "more", "malformed JSON"},
      {R"({})", R"("classes" is missing)"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "expected object"},
      {R"({"classes": [7]})", "class no. 1: expected object"},
      {R"({"system": {"osName": 7}, "classes": []})", "system fact osName: expected string"},
      {R"({"classes": [{"name": "C"}, {"name": "C"}]})", "class C: already exists"},
      {R"({"classes": [{"name": "C", "superclass": "D"}, {"name": "D"}]})",
       R"(class C: unknown superclass "D")"},
      {R"({"classes": [{"name": "C", "properties": [{"name": "P", "type": "real"}]}]})",
       R"(class C: property P: unknown type "real")"},
      {R"({"classes": [{"name": "C", "instances": [{"id": "i"}, {"id": "i"}]}]})",
       "class C: instance i: the id is used twice"},
      {R"({"classes": [{"name": "C", "instances": [{}, {"previous": {"P": 1}}]}]})",
       "class C: instance no. 2: previous value of property P: not declared"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT(ComplaintAbout(text), HasSubstr(complaint));
  }
}

TEST(Inventory, RefusesAValueThatDoesNotFitItsDeclaration) {
  const std::pair<const char*, const char*> cases[] = {
      {"string", "7"},
      {"string", R"([["nested"]])"},
      {"integer", "1.5"},
      {"integer", "9223372036854775808"},
      {"boolean", R"("true")"},
      {"datetime", R"("2026-03-14 09:26:53")"},
      {"datetime", R"("2026-02-30T09:26:53")"},
      {"datetime", R"("2026-03-14T24:00:00")"},
      {"reference", R"("nobody")"},
  };
  for (const auto& [type, value] : cases) {
    TInventory bad;
    bad.Declare("C", "P", type).Add("C", json{{"id", "i"}, {"P", json::parse(value)}}.dump());
    EXPECT_THAT(ComplaintAbout(bad.ToJson()), HasSubstr("class C: instance i: property P: "))
        << value;
  }
}

}  // namespace
