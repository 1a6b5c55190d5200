#include "report/report_parameters_builder.h"
#include "tests/support.h"

namespace {

using TBuilder = TReportParametersBuilder;
using TBuild = TReportParameters (TBuilder::*)() const;

class Definitions : public TReportTest {
 protected:
  TTables Tables(TBuild build) { return (TBuilder(&Load()).*build)().GetClasses(); }

  // The number of columns of each table, such as "4 7 19".
  std::string Shape(TBuild build) {
    std::string shape;
    for (const TTable& table : Tables(build)) {
      shape += std::to_string(table.GetProperties().size()) + ' ';
    }
    return shape.substr(0, shape.size() - 1);
  }

  static TAction Writing(TBuild build, const TContainer& container) {
    return [report = (TBuilder(&container).*build)()](TWriter& writer) {
      writer.WriteGenericReport(report);
    };
  }
};

TEST_F(Definitions, TablesAndColumnsFollowTheOperatingSystemAndTheVersion) {
  const struct {
    TBuild build;
    const char* os;
    const char* minorVersion;
    const char* shape;
  } cases[] = {
      {&TBuilder::BuildSystemConfigParams, "Windows", "3", "5 12 4 1 1 3"},
      {&TBuilder::BuildSystemConfigParams, "Linux", "3", "5 9 2 1 1 3"},
      {&TBuilder::BuildSystemConfigParams, "Other", "2", "5 6 1 3"},
      {&TBuilder::BuildSystemConfigParams, "Other", "1", "5 6 1 2"},
      {&TBuilder::BuildSystemConfigParams, "Other", "0", "5 4 1 2"},
      {&TBuilder::BuildNetworkWithTeamingParams, "Windows", "3", "4 4 24 27"},
      {&TBuilder::BuildNetworkWithTeamingParams, "Linux", "3", "4 7 4 19 34"},
      {&TBuilder::BuildNetworkWithTeamingParams, "Other", "3", "4 4 19 21"},
      {&TBuilder::BuildNetworkSettingsParams, "Linux", "0", "4 21"},
      {&TBuilder::BuildOSConfigParams, "Windows", "3", "2 6 2 2 2"},
      {&TBuilder::BuildOSConfigParams, "Linux", "3", "2 2 2 2 4 2 2 2"},
      {&TBuilder::BuildOSConfigParams, "Other", "3", "2 4 2 2 2"},
      {&TBuilder::BuildHardwareInfoParams, "Windows", "1", "14 9 3 6 10 5 9 11 4"},
      {&TBuilder::BuildHardwareInfoParams, "Linux", "1", "14 9 3 5 6 10 5 9 5 7 10 4"},
      {&TBuilder::BuildHardwareInfoParams, "Other", "0", "14 3 3 5 6 10 5 9 5 7 11 4"},
      {&TBuilder::BuildServProcConfigParams, "Other", "2", "1 17 29 16 10 15 7"},
      {&TBuilder::BuildServProcConfigParams, "Other", "1", "17 29 16 10 15 7"},
  };
  for (const auto& [build, os, minorVersion, shape] : cases) {
    inventory = TInventory().System(os).Version("1", minorVersion);
    EXPECT_EQ(Shape(build), shape) << os << " 1." << minorVersion;
  }
}

TEST_F(Definitions, MemoryRowsFollowTheOperatingSystemsVersionAsText) {
  const struct {
    const char* os;
    const char* version;
    const char* shape;
  } cases[] = {
      {"Linux", "5.0.1", "20 4"},
      {"Linux", nullptr, "10 4"},
      {"Windows", "5.2", "17 4"},
      {"Windows", "5.0", "7 4"},
      {"Other", "10.0", "7 4"},
  };
  for (const auto& [os, version, shape] : cases) {
    inventory = TInventory().System(os);
    if (version) inventory.Fact("osVersion", version);
    EXPECT_EQ(Shape(&TBuilder::BuildResourceUtilizationParams), shape);
  }
}

TEST_F(Definitions, MultiNodeServersNameTheNodeInEveryServiceProcessorTable) {
  for (const char* machineType : {"5161", "5163"}) {
    inventory.Version("1", "2").Fact("machineType", machineType);
    TLines ids;
    for (const TTable& table : Tables(&TBuilder::BuildServProcConfigParams)) {
      EXPECT_EQ(table.GetProperties().at(0).GetProperty(), "SourceNode");
      ids.push_back(table.GetUniqueIdProperty());
    }
    TLines expected(7, "SourceNode");
    expected[0] = "";
    EXPECT_EQ(ids, expected);
  }
}

TEST_F(Definitions, LumivarColumnsFollowTheMachineTypeAndTheLastReadableSkerridUnit) {
  const struct {
    const char* machineType;
    const char* units;
    const char* leadingColumns;
  } cases[] = {
      {"5163", "[]", "SensorType; SensorIndex"},
      {"5161",
       R"([{"SkerridPresent": true}, {"SkerridPresent": false}])",
       "SourceNode; SensorType"},
      {"5161", R"({"SkerridPresent": true})", "SourceNode; SkerridUnit"},
      {"7000",
       R"([{"SkerridPresent": true}, {}, {"SkerridPresent": false}])",
       "SkerridUnit; SensorType"},
  };
  for (const auto& [machineType, units, leadingColumns] : cases) {
    inventory = TInventory().Fact("machineType", machineType).Add("TARVO_SP_SkerridSystem", units);
    const TColumns columns = Tables(&TBuilder::BuildLumivarParams).at(0).GetProperties();
    EXPECT_EQ(columns.at(0).GetProperty() + "; " + columns.at(1).GetProperty(), leadingColumns);
  }
}

TEST_F(Definitions, CommunityNamesAreMaskedInBothFormats) {
  inventory.Add("TARVO_ServProc_IPProtocolEndpoint2", R"({
      "Community1Name": "secret1", "Community1IP1": "192.0.2.1", "Community2Name": "",
      "Community3Name": "secret3", "previous": {"Community2Name": "secret2"}})");
  const TAction write = Writing(&TBuilder::BuildServProcConfigParams, Load());
  WriteHtml(write);
  EXPECT_THAT(Outline("servproc_config"),
              testing::IsSupersetOf(TLines{"Community1Name|********",
                                           "Community1IP1|192.0.2.1",
                                           "Community2Name|" + Changed("", "********"),
                                           "Community3Name|********"}));
  const std::string text = WriteText(write);
  EXPECT_THAT(text, testing::ContainsRegex(R"(Community1Name +\|\*{8} )"));
  EXPECT_THAT(text, testing::ContainsRegex(R"(Community2Name +\| +\|)"));
  EXPECT_THAT(text, Not(HasSubstr("secret")));
}

TEST_F(Definitions, OnlyACommunityNameThatHoldsTextIsMasked) {
  const std::string mask = "********";
  // The text report shows current values only; `text` is the cell's pattern there.
  const struct {
    const char* current;
    const char* previous;
    std::string html;
    const char* text;
  } cases[] = {
      {R"(["", ""])", R"(["", ""])", "<br>", ""},
      {"[]", "[]", "", ""},
      {R"(["", "x"])", R"(["", "x"])", mask, R"(\*{8})"},
      {R"(["", ""])", R"(["x"])", Changed("<br>", mask), ""},
      {R"(["x", ""])", R"(["", ""])", Changed(mask, "<br>"), R"(\*{8})"},
  };
  for (const auto& [current, previous, html, text] : cases) {
    inventory = TInventory().Add("TARVO_ServProc_IPProtocolEndpoint2",
                                 std::string(R"({"Community1Name": )") + current +
                                     R"(, "previous": {"Community1Name": )" + previous + "}}");
    const TAction write = Writing(&TBuilder::BuildServProcConfigParams, Load());
    WriteHtml(write);
    EXPECT_THAT(Outline("servproc_config"), Contains("Community1Name|" + html)) << current;
    // One line, and no continuation line after it.
    const std::string row =
        "\\| Community1Name +\\|" + std::string(text) + " +\\|\n\\| Community1IP1 ";
    EXPECT_THAT(WriteText(write), testing::ContainsRegex(row)) << current;
  }
}

TEST_F(Definitions, CurrentUserNamesOnlyTheCurrentAccountInBothFormats) {
  inventory.Version("1", "3").Add("TARVO_ComputerSystem", R"({"id": "system"})");
  inventory.Add("TARVO_Account", R"([{"id": "a", "Name": "alice"}, {"id": "b", "Name": "bob"}])");
  inventory.Link("system", {"a"}).Link("system", {"b"}, "TARVO_CurrentAccountOnSystem");
  const TAction write = Writing(&TBuilder::BuildSystemConfigParams, Load());
  WriteHtml(write);
  for (const std::string& output : {Page("system_overview"), WriteText(write)}) {
    EXPECT_THAT(output, HasSubstr("bob"));
    EXPECT_THAT(output, Not(HasSubstr("alice")));
  }
}

TEST_F(Definitions, APCIDeviceShowsItsSlotOrElseTheBoardInBothFormats) {
  inventory.Add("TARVO_PCIDevice",
                R"([{"id": "a", "ClassCode": "a"}, {"id": "b", "ClassCode": "b"}])");
  inventory.Add("TARVO_SystemSlot", R"({"id": "slot", "SlotDesignation": "Slot"})");
  inventory.Add("TARVO_SystemBoard", R"({"id": "board", "SlotDesignation": "Board"})");
  inventory.Link("board", {"a", "b"}).Link("slot", {"a"});
  const TAction write = Writing(&TBuilder::BuildPCIInfoParams, Load());
  WriteHtml(write);
  EXPECT_THAT(ValueRows("pci_info"), testing::IsSupersetOf({"a|||Slot|||||", "b|||Board|||||"}));
  EXPECT_THAT(WriteText(write), testing::ContainsRegex("\\| a[ |]+Slot[ |]+\n\\| b[ |]+Board "));
}

TEST_F(Definitions, PartitionsCarryTheirVolumesOnWindowsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Windows", "disk||; part||||||C:<br>D:|<br>|<br>|<br>|<br>|<br>|<br>"},
      {"Linux", "disk||; part|||||; C:||||; D:||||"},
  };
  for (const auto& [os, rows] : cases) {
    inventory = TInventory().System(os).Link("disk", {"part"}).Link("part", {"c", "d"});
    inventory.Add("TARVO_MediaAccessDevice", R"({"id": "disk", "Name": "disk"})");
    inventory.Add("TARVO_DiskPartition",
                  R"([{"id": "part", "DeviceID": "part"}, {"DeviceID": "x"}])");
    inventory.Add("TARVO_LogicalDisk",
                  R"([{"id": "c", "DeviceID": "C:"}, {"id": "d", "DeviceID": "D:"}])");
    WriteHtml(Writing(&TBuilder::BuildHardwareInfoParams, Load()));
    EXPECT_EQ(ValueRows("hw_info"), Lines(rows));
  }
}

}  // namespace
