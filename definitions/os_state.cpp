// What the operating system was doing and how it is set up: processes, resources, configuration.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TTable MemoryUtilization(bool withSwap, bool withKernelFigures) {
  const TColumns rows = Join({
      Rows({"MemoryLoad"}),
      OnlyIf(withSwap, Rows({"SwapUtilization"})),
      Rows({"TotalVirtualMemorySize",
            "FreeVirtualMemory",
            "SizeStoredInPagingFiles",
            "FreeSpaceInPagingFiles"}),
      OnlyIf(withSwap, Rows({"FreeSwapSpaceSize", "TotalSwapSpaceSize"})),
      OnlyIf(withKernelFigures, Rows({"HandleCount", "ThreadCount", "ProcessCount"})),
      Rows({"TotalVisibleMemorySize", "FreePhysicalMemory"}),
      OnlyIf(withKernelFigures,
             Rows({"SystemCache",
                   "CommitTotal",
                   "CommitLimit",
                   "CommitPeak",
                   "KernelTotal",
                   "KernelPaged",
                   "KernelNonpaged"})),
  });
  auto table = RowTable("TARVO_OperatingSystem", "25%", rows);
  return table.SetTitle("Memory Utilization").SetTableWidth("75%");
}

TTable PerformanceData() {
  const TColumns columns{
      {"ObjectName", "15%"},
      {"CounterName", "15%"},
      {"InstanceName", "55%"},
      {"CounterValue", "15%"},
  };
  auto table = ColumnTable("TARVO_SystemPerformanceData", columns);
  return table.SetTitle("Performance Data").SetTableWidth("85%").SetSortProperty("ObjectName");
}

TTable FileTable(std::string className, std::string title, std::string name, std::string contents) {
  const TColumns rows{Row(std::move(name)), Row(std::move(contents)).SetMonospaced()};
  return RowTable(std::move(className), "10%", rows).SetTitle(std::move(title));
}

TTables LinuxFiles() {
  return {
      FileTable("TARVO_OperatingSystem",
                "Init Configuration",
                "InitConfigurationFileName",
                "InitConfigurationFileContents"),
      FileTable("TARVO_LinuxModulesConfigurationSetting",
                "Kernel Modules Configuration",
                "ElementName",
                "ModulesConf"),
      FileTable("TARVO_OperatingSystem",
                "Kernel Ring Buffer",
                "KernelRingBufferName",
                "KernelRingBufferContents"),
  };
}

TTable Accounts(TOSType os) {
  const TColumns rows = Join({
      Rows({"Name", "UserID", "Descriptions", "LastLogon"}),
      OnlyIf(os == kOSWindows, Rows({"Domain", "LogonServer"})),
  });
  return RowTable("TARVO_Account", "10%", rows).SetTitle("Active User Information");
}

TTable Variables(std::string className, std::string title) {
  const TColumns columns{
      {"SettingID", "15%"},
      {"SettingValue", "85%"},
  };
  return ColumnTable(std::move(className), columns).SetTitle(std::move(title));
}

// Sorted on a property that it does not show. Where the files lack it, the engine logs that.
TTable PagingFiles() {
  const TColumns columns{
      {"Name", "60%"},
      {"FileSize", "40%"},
  };
  auto table = ColumnTable("TARVO_PageFile", columns);
  return table.SetTitle("Paging File").SetTableWidth("60%").SetSortProperty("SettingID");
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildProcessesParams() const {
  const TColumns columns{
      {"Handle", "5%"},
      {"Name", "20%"},
      {"User", "5%"},
      {"ExecutionState", "5%"},
      {"Priority", "5%"},
      {"KernelModeTime", "12%"},
      {"UserModeTime", "12%"},
      {"WorkingSetSize", "11%"},
      {"CreationDate", "15%"},
  };
  auto processes = ColumnTable("TARVO_Process", columns);
  processes.SetSortProperty("Handle").SetTableSortable();
  return Report("processes", "Processes", {processes});
}

TReportParameters TReportParametersBuilder::BuildResourceUtilizationParams() const {
  // Compared as text like every version here, so "10.0" counts as older.
  const bool withKernelFigures = GetOSVersion() > "5.0";
  const bool withSwap = GetOSType() == kOSLinux;
  return Report("resource",
                "Resource Utilization",
                {MemoryUtilization(withSwap, withKernelFigures), PerformanceData()});
}

TReportParameters TReportParametersBuilder::BuildOSConfigParams() const {
  TTables tables{FileTable("TARVO_OperatingSystem",
                           "Boot Configuration",
                           "BootConfigurationFileName",
                           "BootConfigurationFileContents")};
  if (GetOSType() == kOSLinux) {
    for (const TTable& file : LinuxFiles()) tables.push_back(file);
  }
  tables.push_back(Accounts(GetOSType()));
  tables.push_back(Variables("TARVO_UserEnvironmentVariable", "User Environment Variables"));
  tables.push_back(Variables("TARVO_SystemEnvironmentVariable", "System Environment Variables")
                       .SetSortProperty("SettingID"));
  tables.push_back(PagingFiles());
  return Report("os_config", "OS Configuration", tables);
}
