#include "report/report_parameters_builder.h"
#include "tests/support.h"

namespace {

class Driver : public TReportTest {
 protected:
  // The navigation's headings and entries, without their links.
  TLines Contents(const std::string& os, const std::string& minorVersion) {
    inventory = {};
    inventory.System(os).Version("1", minorVersion);
    return Contents();
  }

  TLines Contents() {
    WriteSite();
    TLines contents = Navigation();
    for (std::string& line : contents) line = line.substr(0, line.find(" -> "));
    return contents;
  }
};

TEST_F(Driver, WritesTheFullSequenceForWindows) {
  EXPECT_EQ(Contents("Windows", "30"),
            Lines("# Software; System Overview; Installed Applications; Windows Components; "
                  "Installed Hotfixes; Device Drivers; System Services; Network Settings; "
                  "Resource Utilization; Processes; OS Configuration; "
                  "---; # Hardware; Hardware Inventory; PCI Information; Firmware/VPD; "
                  "SP Configurations; Environmentals; Drive Health; LSI Controller; "
                  "LSI IDE Controller; Kestrix; Kestrix Logs; Lumivar; "
                  "---; # Windows Logs; Application Event; System Event; Security Event; "
                  "---; # SP Logs; VLT Event; ZARP Event; IPMI Event; "
                  "---; # Analysis; Merged Log; Merged Devices; Pellora; ---; OVU Error Log"));
  EXPECT_THAT(Page("navbar"), HasSubstr("global.css"));
}

TEST_F(Driver, ChoosesReportsByOperatingSystemAndVersion) {
  const struct {
    const char* os;
    const char* minorVersion;
    const char* present;
    const char* absent;
  } cases[] = {
      {"Windows", "29", "Installed Hotfixes", "Windows Components; Lumivar; # Linux Logs"},
      {"Linux",
       "3",
       "Installed Packages; Kernel Modules; Linux Config Files; # Linux Logs; Event Logs",
       "Installed Applications; Device Drivers; # Windows Logs"},
      {"Linux",
       "1",
       "OS Configuration; SP Configurations; Environmentals; LSI Controller; Merged Devices",
       "Linux Config Files"},
      {"Linux",
       "0",
       "Network Settings; LSI IDE Controller",
       "OS Configuration; SP Configurations; Environmentals; LSI Controller; Merged Devices"},
      {"Other", "3", "# Linux Logs", "Installed Packages; Installed Hotfixes; Linux Config Files"},
  };
  for (const auto& [os, minorVersion, present, absent] : cases) {
    const TLines contents = Contents(os, minorVersion);
    EXPECT_THAT(contents, testing::IsSupersetOf(Lines(present)));
    for (const std::string& entry : Lines(absent)) EXPECT_THAT(contents, Not(Contains(entry)));
  }
}

TEST_F(Driver, TakesThePlainNetworkReportForTheFirstVersionOnly) {
  inventory.Add("TARVO_NetworkPort", "{}").Add("TARVO_PhysicalNetworkPort", "{}");
  for (const auto& [minorVersion, title] :
       {std::pair{"0", "Network Ports"}, std::pair{"", "Physical Network Ports"}}) {
    inventory.Version("1", minorVersion);
    WriteSite();
    EXPECT_THAT(Starting(Outline("net"), "## "), ElementsAre(title));
  }
}

TEST_F(Driver, SkipsTheMergedDevicesOnRedHatLinuxOnly) {
  for (const std::string os : {"Linux", "Other"}) {
    inventory = {};
    inventory.System(os).Version("1", "1").Fact("osName", "Some Red Hat release");
    WriteSite();
    const bool skipped = os == "Linux";
    EXPECT_EQ(HasPage("mergedDevices"), !skipped);
    EXPECT_EQ(Starting(log, "[100] "),
              skipped ? TLines{"Report: Merged Devices report skipped on Red Hat"} : TLines{});
  }
}

TEST_F(Driver, WritesTheWholeReportOfASystemWhoseTypeCannotBeRead) {
  const TLines unknown = Contents("Other", "3");
  for (const std::string osType : {"null", R"("Linux")"}) {
    inventory = TInventory().Version("1", "3");
    inventory.Add("TARVO_OperatingSystem",
                  R"({"ProductVendor": "Other", "OSType": )" + osType + "}");
    EXPECT_EQ(Contents(), unknown) << osType;
    EXPECT_THAT(log, Contains("[3] Report - GetOSType: Unknown"));
    EXPECT_THAT(log, Not(Contains("[3] Report - GetOSType: Linux")));
  }
}

TEST_F(Driver, MarksOnlyTheSlotsThatHoldAPCIDevice) {
  inventory.Add("TARVO_SystemSlot", R"([
      {"id": "a", "SlotDesignation": "a", "CurrentUsage": 3},
      {"id": "b", "SlotDesignation": "b", "CurrentUsage": 3},
      {"id": "c", "SlotDesignation": "c", "CurrentUsage": 3},
      {"id": "d", "SlotDesignation": "d"}])");
  inventory.Add("TARVO_PCIDevice", R"({"id": "device"})")
      .Add("TARVO_PCIBridge", R"({"id": "bridge"})");
  inventory.Link("device", {"a", "d"}, "TARVO_DeviceInSlot").Link("device", {"b"});
  inventory.Link("bridge", {"c"}, "TARVO_DeviceInSlot");
  WriteSite();
  EXPECT_THAT(ValueRows("pci_info"),
              testing::IsSupersetOf({"a|||||4||", "b|||||3||", "c|||||3||", "d|||||||"}));
}

TEST_F(Driver, KeepsTheNumberAndOrderOfTheQueriesLogLines) {
  inventory.System("Linux").Version("1", "30");
  WriteSite();
  std::string queries;
  for (const std::string& line : log) {
    queries += line == "[3] Report - GetOSType: Linux"            ? 'O'
               : line == "[3] Report - GetDataSourceVersion: 1.3" ? 'V'
                                                                  : '?';
  }
  std::string expected;
  // The driver, the overview, network, resources, OS configuration, hardware, SP configuration.
  for (const char* asked : {"OV", "OVVV", "OOOOOOO", "O", "OO", "VOOO", "V"}) expected += asked;
  EXPECT_EQ(queries, expected);
}

using Queries = TReportTest;

TEST_F(Queries, TellTheOperatingSystemFromItsOneInstance) {
  const std::pair<const char*, TOSType> cases[] = {
      {R"({"ProductVendor": "by Microsoft", "OSType": 36})", kOSWindows},
      {R"({"ProductVendor": "microsoft", "OSType": 36})", kOSLinux},
      {R"({"ProductVendor": null})", kOSUnknown},
      {R"({"OSType": "36"})", kOSLinux},
      {R"({"OSType": "Linux"})", kOSUnknown},
      {R"({"OSType": null})", kOSUnknown},
      {R"([{"OSType": 36}, {"OSType": 36}])", kOSUnknown},
      {"[]", kOSUnknown},
  };
  constexpr const char* kLines[] = {"Windows", "Linux", "Unknown"};
  for (const auto& [instances, type] : cases) {
    inventory = {};
    inventory.Add("TARVO_OperatingSystem", instances);
    EXPECT_EQ(TReportParametersBuilder(&Load()).GetOSType(), type) << instances;
    EXPECT_THAT(log, ElementsAre(std::string("[3] Report - GetOSType: ") + kLines[type]));
  }
}

TEST_F(Queries, GiveAsMuchOfTheVersionAsCanBeRead) {
  const auto version = [&] { return TReportParametersBuilder(&Load()).GetDataSourceVersion(); };
  inventory.Fact("dataSourceMinorVersion", "3");
  EXPECT_EQ(version(), ".");
  inventory = TInventory().Fact("dataSourceMajorVersion", "10");
  EXPECT_EQ(version(), "10.");
  inventory.Fact("dataSourceMinorVersion", "29");
  EXPECT_EQ(version(), "10.2");
}

}  // namespace
