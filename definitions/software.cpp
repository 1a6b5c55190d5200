// The system overview and the lists of installed software, drivers, services and config files.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TTable OverviewTable(std::string className, std::string title, TColumns rows) {
  auto table = RowTable(std::move(className), "30%", std::move(rows));
  return table.SetTitle(std::move(title)).SetTableWidth("60%");
}

TTable ComputerSystem() {
  return OverviewTable("TARVO_ComputerSystem",
                       "Computer System",
                       Rows({"Manufacturer", "Version", "ProductName", "SerialNumber", "Name"}));
}

TTable OperatingSystem(TOSType os, bool withUpTime) {
  const TColumns rows = Join({
      Rows({"Name", "OSType"}),
      OnlyIf(os == kOSWindows, Rows({"OSSubType", "Version", "FixLevel"})),
      Rows({"BuildID", "ProductVendor"}),
      OnlyIf(os == kOSWindows, Rows({"RegisteredOwner", "ProductID", "InstallDate"})),
      OnlyIf(os == kOSLinux, Rows({"KernelName", "KernelRelease", "HardwarePlatform"})),
      OnlyIf(withUpTime, Rows({"UpTime", "LastBootUpTime"})),
  });
  return OverviewTable("TARVO_OperatingSystem", "Operating System", rows);
}

TTable TimeZone(TOSType os) {
  const TColumns rows = Join({
      Rows({"LocalDateTime", "TheTimeZone"}),
      OnlyIf(os == kOSWindows, Rows({"DaylightSaving", "GMTDateTime"})),
  });
  return OverviewTable("TARVO_TimeZone", "TimeZone", rows);
}

TTable CurrentUser() {
  TColumn name("Name", "30%", "TARVO_Account");
  name.SetAssociationClass("TARVO_CurrentAccountOnSystem");
  return OverviewTable("TARVO_ComputerSystem", "Current User", {name});
}

TTable CriticalDetails(std::string width) {
  auto table = ColumnTable("TARVO_HeavyHittersLogRecord", {{"Message", "100%"}});
  return table.SetTitle("Critical Details").SetTableWidth(std::move(width));
}

TTable DataSource(bool withBuild) {
  return OverviewTable("TARVO_OVUProduct",
                       "Data Source",
                       Join({Rows({"Name", "Version"}), OnlyIf(withBuild, Rows({"Build"}))}));
}

// A sortable list in the order of its first column.
TTable List(std::string className, const TColumns& columns) {
  auto table = ColumnTable(std::move(className), columns);
  return table.SetSortProperty(columns.front().GetProperty()).SetTableSortable();
}

TColumns ProductColumns() {
  return {
      {"ProductName", "50%"},
      {"ProductVersion", "20%"},
      {"ProductVendor", "20%"},
      {"ProductInstallDate", "10%"},
  };
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildSystemConfigParams() const {
  const TOSType os = GetOSType();
  TTables tables{ComputerSystem(), OperatingSystem(os, GetDataSourceVersion() > "1.0")};
  if (GetDataSourceVersion() >= "1.3") {
    tables.insert(tables.end(), {TimeZone(os), CurrentUser(), CriticalDetails("100%")});
  } else {
    tables.push_back(CriticalDetails("60%"));
  }
  tables.push_back(DataSource(GetDataSourceVersion() >= "1.2"));
  return Report("system_overview", "System Overview", tables);
}

TReportParameters TReportParametersBuilder::BuildInstalledAppsParams() const {
  return Report("installedapps",
                "Installed Applications",
                {List("TARVO_InstalledApplication", ProductColumns())});
}

TReportParameters TReportParametersBuilder::BuildWindowsComponentsParams() const {
  const TColumns columns{
      {"Name", "20%"},
      {"ProductName", "40%"},
      {"Version", "20%"},
      {"ComponentInstalled", "20%"},
  };
  return Report("win_components", "Windows Components", {List("TARVO_OSComponent", columns)});
}

TReportParameters TReportParametersBuilder::BuildInstalledFixesParams() const {
  return Report(
      "installedfixes", "Installed Hotfixes", {List("TARVO_InstalledFix", ProductColumns())});
}

TReportParameters TReportParametersBuilder::BuildInstalledRPMParams() const {
  const TColumns columns{
      {"ProductName", "10%"},
      {"ProductVersion", "5%"},
      {"Group", "20%"},
      {"Summary", "30%"},
      {"Size", "5%"},
      {"License", "15%"},
      {"ProductInstallDate", "15%"},
  };
  return Report("installed_packages", "Installed Packages", {List("TARVO_InstalledRPM", columns)});
}

TReportParameters TReportParametersBuilder::BuildDeviceDriverParams() const {
  const TColumns columns{
      {"Name", "8%"},
      {"Description", "16%"},
      {"CurrentState", "6%"},
      {"StartupState", "6%"},
      {"Manufacturer", "10%"},
      {"Version", "14%"},
      {"CreationTime", "12%"},
      {"FileSize", "6%"},
      {"Path", "22%"},
  };
  auto rollBacks = ColumnTable("TARVO_DeviceDriverRollBack", columns);
  rollBacks.SetTitle("RollBack Drivers").SetSortProperty("Name");
  return Report(
      "devicedriver", "Device Drivers", {List("TARVO_DeviceDriverInfo", columns), rollBacks});
}

TReportParameters TReportParametersBuilder::BuildSystemServiceParams() const {
  const TColumns columns{
      {"Name", "11%"},
      {"Description", "17%"},
      {"CurrentState", "6%"},
      {"StartupState", "7%"},
      {"Manufacturer", "12%"},
      {"Version", "10%"},
      {"InstallDate", "11%"},
      {"FileSize", "5%"},
      {"Path", "21%"},
  };
  return Report("systemservice", "System Services", {List("TARVO_SystemServiceInfo", columns)});
}

TReportParameters TReportParametersBuilder::BuildKernelModuleParams() const {
  const TColumns columns{
      {"Name", "10%"},
      {"Description", "25%"},
      {"SoftwareElementState", "10%"},
      {"Manufacturer", "15%"},
      {"Version", "10%"},
      {"Path", "30%"},
  };
  return Report("kernelmodules", "Kernel Modules", {List("TARVO_LinuxKernelModule", columns)});
}

TReportParameters TReportParametersBuilder::BuildSysConfigParams() const {
  const auto elements = RowTable("TARVO_SysConfigElement", "10%", Rows({"DeviceID"}));
  const auto files =
      RowTable("TARVO_SysConfigSettingData", "10%", Rows({"FilePath", "SettingData"}));
  return Report("linux_config", "Linux Config Files", {Nest(elements, files)});
}
