#include "report/report_parameters_builder.h"
#include "tests/support.h"

namespace {

using DriveHealth = TReportTest;

TEST_F(DriveHealth, FollowsTheFirstStatusToItsErrorsAndTheirCommands) {
  inventory.Add("TARVO_ATADevice",
                R"([{"id": "drive", "DeviceID": "sda"}, {"DeviceID": "silent"}])");
  inventory.Add("TARVO_IDESMARTErrorLog",
                R"([{"id": "s1", "smartStatus": "bad"}, {"id": "s2", "smartStatus": "worse"}])");
  inventory.Add("TARVO_IDESMARTError", R"([{"id": "e3", "RecordID": "3"},
      {"id": "e12", "RecordID": "12"}, {"id": "unseen", "RecordID": "99"}])");
  inventory.Add("TARVO_IDESMARTErrorCmdData",
                R"([{"id": "c1", "commandId": 1}, {"id": "c2", "commandId": 2}])");
  inventory.Link("drive", {"s1", "s2"}).Link("s1", {"e3", "e12"}).Link("s2", {"unseen"});
  inventory.Link("e12", {"c2", "c1"});
  WriteHtml(&TWriter::WriteDriveHealthReport);
  EXPECT_EQ(ValueRows("drive_health"),
            Lines("|||sda; bad|; worse|; 12||||||||; 2||||||||; 1||||||||; 3||||||||"));
  EXPECT_EQ(
      Starting(Outline("drive_health"), "##"),
      Lines(" ATA Device;  SMART Status;  SMART Error Log; # Commands that preceded the error"));
}

TEST_F(DriveHealth, ListsAttributesFallingForTextKeysAndRisingForIntegers) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"id": "a", "attribID": "5", "rawVal": [1, 2]}, {"id": "b", "attribID": "194"}])",
       "194|||||||; 5|||||||1, 2"},
      {R"([{"id": "a", "attribID": 194}, {"id": "b", "attribID": 5}])", "5|||||||; 194|||||||"},
  };
  const auto writeWith = [&](const char* attributes) {
    inventory = TInventory().Add("TARVO_ATADevice", R"({"id": "drive"})").Link("drive", {"a", "b"});
    inventory.Add("TARVO_IDESMARTAttrib", attributes);
    WriteHtml(&TWriter::WriteDriveHealthReport);
  };
  for (const auto& [attributes, rows] : cases) {
    writeWith(attributes);
    EXPECT_EQ(ValueRows("drive_health"), Lines(rows));
    EXPECT_THAT(Navigation(), ElementsAre("Drive Health -> drive_health"));
  }
  EXPECT_EQ(StatusOf([&] { writeWith(R"([{"id": "a", "attribID": 5}, {"id": "b"}])"); }),
            kStatusPropertyNotFound);
}

TEST_F(DriveHealth, ADriveAloneIsNoDataButATapeIs) {
  inventory.Add("TARVO_ATADevice", "{}");
  WriteHtml(&TWriter::WriteDriveHealthReport);
  EXPECT_THAT(Navigation(), ElementsAre("Drive Health"));

  inventory.Add("TARVO_TapeDriveSensePageData", R"({"Z": ["<", "b"], "A": null})");
  WriteHtml(&TWriter::WriteDriveHealthReport);
  EXPECT_THAT(Navigation(), ElementsAre("Drive Health -> drive_health"));
  EXPECT_EQ(Outline("drive_health"),
            Lines("# Drive Health; ## Tape Drive Sense Data; table TARVO_TapeDriveSensePageData; "
                  "Z|&lt;,b; A|"));
  EXPECT_THAT(WriteText(&TWriter::WriteDriveHealthReport),
              HasSubstr("| Z" + std::string(80, ' ') + "|<,b" + std::string(114, ' ') + "|\n"));
}

class Sensors : public TReportTest {
 protected:
  TAction Environmentals() {
    auto facts = std::make_shared<TContainer>();
    inventory.LoadInto(*facts);
    return [facts](TWriter& writer) {
      writer.WriteEnvironmentals(TReportParametersBuilder(facts.get()));
    };
  }
};

TEST_F(Sensors, ReadingsAreScaledWithoutBinaryNoise) {
  inventory.Add("TARVO_SP_NumericSensor", R"([
      {"CurrentReading": 57, "UnitModifier": -2},
      {"CurrentReading": -54, "UnitModifier": 2},
      {"CurrentReading": 123456789012345, "UnitModifier": -5},
      {"CurrentReading": 3, "UnitModifier": -7},
      {"CurrentReading": 3, "UnitModifier": 0, "previous": {"UnitModifier": -1}},
      {"CurrentReading": null, "UnitModifier": 0},
      {"CurrentReading": 0, "UnitModifier": 400},
      {"CurrentReading": 1}])");
  WriteHtml(Environmentals());
  EXPECT_EQ(ValueRows("environmentals"),
            Lines("|0.57|; |-5400|; |1234567890.12345|; |3e-07|; |" + Changed("3", "0.3") +
                  "|; |N/A|; |N/A|; ||"));
  EXPECT_THAT(
      log, testing::ContainerEq(TLines(2, "[0] Report: Error calculating numeric sensor value.")));

  EXPECT_THAT(WriteText(Environmentals()), HasSubstr("|0.57 "));
  EXPECT_EQ(log.size(), 3u) << "the text report shows N/A for a missing modifier too";
}

TEST_F(Sensors, AMultiNodeServerGetsFourEqualColumns) {
  inventory.Fact("machineType", "5163");
  inventory.Add("TARVO_SP_NumericSensor", R"({"SensorDescription": "Fan", "SourceNode": "n1",
      "CurrentReading": 5, "UnitModifier": 0, "BaseUnits": "RPM"})");
  WriteHtml(Environmentals());
  EXPECT_THAT(ValueRows("environmentals"), ElementsAre("Fan|n1|5|RPM"));
  EXPECT_THAT(Page("environmentals"), Not(testing::ContainsRegex("3[34]%")));
}

TEST_F(Sensors, ContinuationLinesKeepEachColumnInItsPlace) {
  inventory.Add("TARVO_SP_NumericSensor", R"({"SensorDescription": ["Fan", "front"],
      "CurrentReading": 5, "UnitModifier": 0, "BaseUnits": ["RPM", "x100"]})");
  std::istringstream text(WriteText(Environmentals()));
  TLines rows;
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with("| ")) rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 3u);
  for (const std::string& line : rows) EXPECT_EQ(line.size(), rows.front().size()) << line;
  EXPECT_EQ(rows[2].find("x100"), rows[1].find("RPM"));
  EXPECT_EQ(rows[2].find("front"), rows[1].find("Fan"));
}

TEST_F(Sensors, WithoutInstancesThereIsNoPageAndAnotherLookUpFailurePasses) {
  const auto writeBoth = [&] {
    WriteHtml([write = Environmentals()](TWriter& writer) {
      write(writer);
      writer.WriteOMZRegisterReport();
    });
  };
  inventory.Class("TARVO_SP_NumericSensor");
  writeBoth();
  EXPECT_THAT(Navigation(), ElementsAre("Environmentals", "OMZ Chipset Registers"));
  EXPECT_FALSE(HasPage("environmentals") || HasPage("omz_reg"));

  lookUpFailure = kStatusFailed;
  EXPECT_EQ(StatusOf([&] { WriteHtml(Environmentals()); }), kStatusFailed);
  EXPECT_EQ(StatusOf([&] { WriteHtml(&TWriter::WriteOMZRegisterReport); }), kStatusFailed);
}

using Chipset = TReportTest;

TEST_F(Chipset, ShowsEveryRegisterThatHasAValue) {
  inventory.Add("TARVO_OMZChipsetErrorData", R"([
      {"Caption": "x", "caption": "kept", "InstanceID": "x", "Empty": "", "Null": null, "R1": 0},
      {"Description": "x"}])");
  WriteHtml(&TWriter::WriteOMZRegisterReport);
  EXPECT_EQ(Outline("omz_reg"),
            Lines("# OMZ Chipset Registers; table TARVO_OMZChipsetErrorData; caption|kept; Empty|; "
                  "R1|0; table TARVO_OMZChipsetErrorData"));
  EXPECT_THAT(Page("omz_reg"), HasSubstr(R"(width="20%">R1<)"));
  EXPECT_THAT(Navigation(), ElementsAre("OMZ Chipset Registers -> omz_reg"));
}

const char* const kLinuxRecords = "TARVO_LinuxEventLogRecord";

class LinuxLogs : public TReportTest {
 protected:
  // One record for each log, whose message is the log's name.
  void WriteLogs(const TLines& names) {
    for (const std::string& name : names) {
      inventory.Add(kLinuxRecords,
                    json{{"RecordID", "1"}, {"LogName", name}, {"Message", name}}.dump());
    }
    WriteHtml(&TWriter::WriteLinuxLogReport);
  }
};

TEST_F(LinuxLogs, EachLogGetsItsOwnRecordsInOrder) {
  inventory.Add(kLinuxRecords, R"([
      {"RecordID": "10", "LogName": "/log/a", "Message": "ten"},
      {"RecordID": "5", "LogName": "B", "Message": "five"},
      {"RecordID": "9", "LogName": "/log/a", "Message": "nine"},
      {"RecordID": "1", "LogName": null}, {"RecordID": "2"}])");
  WriteHtml(&TWriter::WriteLinuxLogReport);
  EXPECT_THAT(Navigation(), ElementsAre("/log/a -> syslog_a", "B -> syslog_B"));
  EXPECT_EQ(Outline("syslog_a"),
            Lines("# /log/a; table /log/a; MessageTimestamp|Source|Message; ||nine; ||ten"));

  inventory.Add(kLinuxRecords, R"({"LogName": "alone in its log"})");
  EXPECT_EQ(StatusOf([&] { WriteLogs({}); }), kStatusPropertyNotFound);
}

TEST_F(LinuxLogs, OnlyAnAbsentClassGetsAPlaceholderEntry) {
  WriteLogs({});
  EXPECT_THAT(Navigation(), ElementsAre("Event Logs"));
  inventory.Class(kLinuxRecords);
  WriteLogs({});
  EXPECT_THAT(Navigation(), IsEmpty());
}

TEST_F(LinuxLogs, LogsThatEndAlikeDoNotShareAPage) {
  WriteLogs({"/a/m", "/b/m_2", "/c/m", "/d/m", "/e/m_3"});
  EXPECT_EQ(Navigation(),
            Lines("/a/m -> syslog_m; /b/m_2 -> syslog_m_2; /c/m -> syslog_m_3; /d/m -> syslog_m_4; "
                  "/e/m_3 -> syslog_m_3_2"));
  EXPECT_THAT(ValueRows("syslog_m"), ElementsAre("||/a/m"));
  EXPECT_THAT(ValueRows("syslog_m_3"), ElementsAre("||/c/m"));
}

TEST_F(LinuxLogs, AHostileNameReachesNeitherTheFileNameNorTheLink) {
  const std::string longName(300, 'x');
  WriteLogs({"../", "a b=<\">\\é.1-2", longName, longName + "y"});
  const std::string longLink = "syslog_" + longName.substr(0, 200);
  EXPECT_THAT(Navigation(),
              ElementsAre("../ -> syslog_",
                          "a b=&lt;\"&gt;\\é.1-2 -> syslog_a_b_______.1-2",
                          longName + " -> " + longLink,
                          longName + "y -> " + longLink + "_2"));
  EXPECT_TRUE(HasPage(longLink + "_2"));
}

const char* const kDevices = "TARVO_LogicalDevice";
using MergedDevices = TReportTest;

TEST_F(MergedDevices, AreGroupedByTheirLastKnownClassWithACapital) {
  inventory.Add(kDevices, R"([
      {"DeviceClass": "net", "ElementName": "a"},
      {"DeviceClass": null, "ElementName": "b", "previous": {"DeviceClass": "<disk>"}},
      {"DeviceClass": null, "ElementName": "unlisted"},
      {"DeviceClass": "NET", "ElementName": "c"},
      {"DeviceClass": "Net", "ElementName": "d"},
      {"DeviceClass": "", "ElementName": "e"}])");
  WriteHtml(&TWriter::WriteMergedDevicesReport);
  EXPECT_THAT(Starting(Outline("mergedDevices"), "## "),
              ElementsAre("", "&lt;disk&gt;", "NET", "Net"));
  EXPECT_EQ(ValueRows("mergedDevices"), Lines("e||||||; b||||||; c||||||; a||||||; d||||||"));
  EXPECT_THAT(Navigation(), ElementsAre("Merged Devices -> mergedDevices"));
  EXPECT_THAT(log, ElementsAre("[3] Report - IsLinux: no TARVO_OperatingSystem class"));

  inventory = TInventory().Add(kDevices, R"({"DeviceClass": null})");
  WriteHtml(&TWriter::WriteMergedDevicesReport);
  EXPECT_THAT(Navigation(), ElementsAre("Merged Devices"));
}

TEST_F(MergedDevices, ShowTheKernelModuleOnLinuxAndTheDriverElsewhere) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"OSType": 36})", "|||module|||"},
      {R"({"OSType": "36"})", "|||module|||"},
      {R"({"ProductVendor": "The Microsoft Corporation", "OSType": 2})", "|||driver|||"},
      {R"({"OSType": "Linux"})", "|||driver|||"},
      {R"({"OSType": null})", "|||driver|||"},
  };
  for (const auto& [os, row] : cases) {
    inventory = TInventory().Add("TARVO_OperatingSystem", os);
    inventory.Add(kDevices, R"({"id": "device", "DeviceClass": "c"})");
    inventory.Add("TARVO_LinuxKernelModule", R"({"id": "m", "Name": "module"})");
    inventory.Add("TARVO_DeviceDriverInfo", R"({"id": "d", "Name": "driver"})");
    inventory.Link("device", {"m", "d"});
    WriteHtml(&TWriter::WriteMergedDevicesReport);
    EXPECT_THAT(ValueRows("mergedDevices"), ElementsAre(row)) << os;
    EXPECT_THAT(log, IsEmpty());
  }
}

TEST_F(MergedDevices, TheBoardBeatsASlotABridgeBeatsADeviceAndTheFirstIdentityTheSecond) {
  const std::pair<const char*, const char*> cases[] = {
      {"loose", "own"},
      {"board", "own"},
      {"inSlot2; inSlot1", "slot 2"},
      {"inSlot1; bridge", "slot 3"},
      {"bridge; onBoard", "the board"},
  };
  for (const auto& [ties, location] : cases) {
    inventory =
        TInventory().Add(kDevices, R"({"id": "device", "DeviceClass": "c", "Location": "own"})");
    inventory.Add("TARVO_PCIBridge", R"({"id": "bridge"})");
    inventory.Add("TARVO_PCIDevice",
                  R"([{"id": "loose"}, {"id": "inSlot1"}, {"id": "inSlot2"}, {"id": "onBoard"}])");
    inventory.Add("TARVO_SystemBoard", R"({"id": "board", "SlotDesignation": "the board"})");
    inventory.Link("board", {"onBoard"}, "TARVO_OnBoardDevice");
    for (const auto& [slot, pci] :
         {std::pair{"slot 1", "inSlot1"}, {"slot 2", "inSlot2"}, {"slot 3", "bridge"}}) {
      inventory.Add("TARVO_SystemSlot", json{{"id", slot}, {"SlotDesignation", slot}}.dump());
      inventory.Link(slot, {pci}, "TARVO_DeviceInSlot");
    }
    for (const std::string& pci : Lines(ties)) {
      inventory.Add("TARVO_DeviceIdentity",
                    json{{"SystemElement", '@' + pci}, {"SameElement", "@device"}}.dump());
    }
    WriteHtml(&TWriter::WriteMergedDevicesReport);
    EXPECT_THAT(ValueRows("mergedDevices"), ElementsAre('|' + std::string(location) + "|||||"));
  }
}

TEST_F(MergedDevices, AMissingKeyPropertyEndsTheRequestWithoutALogLine) {
  for (const char* className : {kDevices, "TARVO_DeviceIdentity"}) {
    inventory = TInventory().Add(className, "[{}, {}]");
    EXPECT_EQ(StatusOf([&] { WriteHtml(&TWriter::WriteMergedDevicesReport); }),
              kStatusPropertyNotFound);
    EXPECT_THAT(log, IsEmpty());
  }
}

}  // namespace
