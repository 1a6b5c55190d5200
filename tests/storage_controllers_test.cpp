#include "tests/support.h"

namespace {

const char* const kKestrix = "TARVO_kzSCSIProtocolController";
const char* const kLSI = "TARVO_LSISCSIProtocolController";
const char* const kLSIIDE = "TARVO_LSIIDEProtocolController";
const char* const kManagerEvents = "TARVO_LogRecord_StovarmEvent";

class Controllers : public TReportTest {
 protected:
  void WriteAll() {
    WriteHtml([](TWriter& writer) {
      writer.WriteLSIReport();
      writer.WriteLSIIDEReport();
      writer.WriteKestrixReport();
    });
  }
};

TEST_F(Controllers, AnAbsentClassGetsNoPageAndAnEmptyOneAPageWithoutALink) {
  const TLines plainEntries = Lines("LSI Controller; LSI IDE Controller; Kestrix");
  inventory.Class(kKestrix).Class(kLSI).Class(kLSIIDE);
  for (const int status : {kStatusClassNotFound, kStatusFailed}) {
    lookUpFailure = status;
    WriteAll();
    EXPECT_EQ(Navigation(), plainEntries);
    EXPECT_FALSE(HasPage("kz") || HasPage("lsi") || HasPage("lsiide"));
  }
  lookUpFailure.reset();
  WriteAll();
  EXPECT_EQ(Navigation(), plainEntries);
  EXPECT_THAT(Outline("kz"), ElementsAre("# Kestrix Information"));
  EXPECT_THAT(Outline("lsiide"), ElementsAre("# LSI IDE Controller"));
}

TEST_F(Controllers, AHostileNumberIsEscapedOnceInTitlesAndIds) {
  for (const char* className : {kKestrix, kLSI}) {
    inventory.Add(className, R"({"ControllerNum": ["<&", "\""]})");
  }
  WriteAll();
  EXPECT_THAT(
      Outline("kz"),
      testing::IsSupersetOf({R"(## Controller &lt;&amp;,")", "table Controller &lt;&amp;,&quot;"}));
  EXPECT_THAT(Outline("lsi"), Contains("table Controller #&lt;&amp;,&quot; Configuration"));
}

TEST_F(Controllers, KestrixLeavesOutEmptyAndExcludedRows) {
  inventory.Add(kKestrix,
                R"({"id": "c", "ControllerNum": 1, "ControllerType": "", "ReadAhead": null,
                              "RebuildRate": 0})");
  inventory.Add("TARVO_kzBiosVersion", R"({"id": "bios", "Version": "needs an own Version"})");
  inventory.Add("TARVO_kzLogicalDisk",
                R"({"id": "l", "Size": [1, 2], "DeviceID": "x", "deviceid": "y",
                                           "EnabledState": 2, "Empty": "", "Null": null})");
  inventory.Add("TARVO_BadStripeData", R"({"id": "stripes", "NumBadStripes": 3})");
  inventory.Add(
      "TARVO_kzDiskGroup",
      R"({"id": "g", "CollectionID": "x", "EnabledState": 2, "Empty": "", "Null": null})");
  inventory.Add("TARVO_kzDiskDrive", R"([{"id": "d1", "Version": "own", "FRU": "", "PFA": false},
                                         {"id": "d2"}])");
  inventory.Add("TARVO_kzDiskDriveVersion", R"({"id": "firmware", "Version": "B26"})");
  inventory.Link("c", {"bios", "d1", "d2", "g", "l"}).Link("l", {"stripes"});
  inventory.Link("firmware", {"d1", "d2"});
  WriteAll();
  EXPECT_EQ(Outline("kz"),
            Lines("# Kestrix Information; ## Controller 1; table Controller 1; RebuildRate|0; "
                  "## Logical Drive Information; table Controller 1 logical drive information; "
                  "Size|1,2; deviceid|y; NumBadStripes|3; "
                  "## Stripe Order; table Controller 1 stripe order; EnabledState|2; Empty|; "
                  "## Physical Device Information; "
                  "table Controller 1 physical drive information; Firmware Version|B26; PFA|false; "
                  "table Controller 1 physical drive information"));
  EXPECT_THAT(Navigation(), Contains("Kestrix -> kz"));
}

TEST_F(Controllers, TheLSIStatusTableFollowsTheCurrentOperation) {
  const struct {
    const char* controller;
    bool hasTable;
    bool hasProgress;
  } cases[] = {
      {"{}", false, false},
      {R"({"CurrentOperation": ""})", false, false},
      {R"({"CurrentOperation": "None"})", true, false},
      {R"({"CurrentOperation": "none"})", true, true},
  };
  for (const auto& [controller, hasTable, hasProgress] : cases) {
    inventory = TInventory().Add(kLSI, controller).Add(kLSIIDE, controller);
    WriteAll();
    const TLines outline = Outline("lsi");
    EXPECT_EQ(std::ranges::count(outline, "table Controller # Configurationstatus"), hasTable);
    EXPECT_EQ(std::ranges::count(outline, "PercentComplete|"), hasProgress) << controller;
    EXPECT_THAT(Page("lsiide"), Not(HasSubstr("Controller Status")));
  }
}

TEST_F(Controllers, LSIDrivesAreGroupedByChannelAsTheyCome) {
  const struct {
    const char* controllerClass;
    const char* driveClass;
    const char* marker;
    const char* link;
    const char* id;
  } families[] = {
      {kLSI, "TARVO_LSIDiskDrive", "ChannelNum", "lsi", "Configurationphysical"},
      {kLSIIDE, "TARVO_LSIIDEDiskDrive", "DeviceNumber", "lsiide", "Configuration physical"},
  };
  for (const auto& [controllerClass, driveClass, marker, link, id] : families) {
    inventory = TInventory().Add(controllerClass, R"([{"id": "c1"}, {"id": "c2"}])");
    // The first needs no marker; the drive on bus 7 lacks it and so opens no group.
    inventory.Add(driveClass, R"([{"id": "a", "Bus": 0}, {"id": "unmarked", "Bus": 7}])");
    for (const auto& [name, bus] : {std::pair{"b", 0}, {"c", 1}, {"d", 0}}) {
      inventory.Add(driveClass, json{{"id", name}, {"Bus", bus}, {marker, nullptr}}.dump());
    }
    inventory.Link("c1", {"a", "unmarked", "b", "c", "d"}).Link("c2", {"d"});
    WriteAll();
    EXPECT_THAT(Starting(Outline(link), "### Channel #: "), ElementsAre("0", "1", "0", "0"));
    EXPECT_EQ(Starting(Outline(link), std::string("table Controller # ") + id).size(), 6u);
  }
}

TEST_F(Controllers, ADriveWithoutBusEndsTheRequestAndLeavesWhatWasWritten) {
  inventory.Add(kLSI, R"({"id": "c"})")
      .Add("TARVO_LSIDiskDrive", R"({"id": "d"})")
      .Link("c", {"d"});
  EXPECT_EQ(StatusOf([&] { WriteAll(); }), kStatusPropertyNotFound);
  EXPECT_THAT(Page("lsi"), testing::EndsWith("Physical drive information</div>\n"));
  EXPECT_THAT(Navigation(), IsEmpty());
}

using KestrixLogs = TReportTest;

TEST_F(KestrixLogs, OnlyTheFirstStoredEventCanSayThatTheManagerIsMissing) {
  const char* missing = R"({"MessageTimestamp": "1", "Message": "Stovarm is not installed."})";
  const char* event = R"({"MessageTimestamp": "2", "Message": "event"})";

  inventory.Add(kManagerEvents, missing).Add(kManagerEvents, event);
  WriteHtml(&TWriter::WriteKestrixLogsReport);
  EXPECT_THAT(Outline("kestrixlogs"), ElementsAre("# Kestrix Logs"));
  EXPECT_THAT(Navigation(), ElementsAre("Kestrix Logs"));

  inventory = TInventory().Add(kManagerEvents, event).Add(kManagerEvents, missing);
  WriteHtml(&TWriter::WriteKestrixLogsReport);
  EXPECT_THAT(ValueRows("kestrixlogs"), ElementsAre("1||Stovarm is not installed.", "2||event"));
}

TEST_F(KestrixLogs, AnyOfItsTablesMakesItALink) {
  for (const char* className :
       {kManagerEvents, "TARVO_LogRecord_kzDDD", "TARVO_kzSCSIDeviceData"}) {
    inventory = TInventory().Add(className, R"({"Message": "m"})");
    WriteHtml(&TWriter::WriteKestrixLogsReport);
    EXPECT_THAT(Navigation(), ElementsAre("Kestrix Logs -> kestrixlogs")) << className;
  }
}

TEST_F(KestrixLogs, AnEventWithoutWhatIsReadEndsTheRequest) {
  for (const char* events : {"{}", R"([{"Message": "m", "MessageTimestamp": "1"}, {}])"}) {
    inventory = TInventory().Add(kManagerEvents, events);
    EXPECT_EQ(StatusOf([&] { WriteHtml(&TWriter::WriteKestrixLogsReport); }),
              kStatusPropertyNotFound);
  }
}

}  // namespace
