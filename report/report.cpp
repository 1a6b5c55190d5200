#include "report/report.h"

#include "report/host_access.h"
#include "report/report_parameters_builder.h"
#include "report/writer.h"

namespace {

// What is asked once per request. The version is compared as text, as everywhere.
struct TSystem {
  TOSType os;
  std::string version;
};

void WriteSoftware(TWriter& writer, const TReportParametersBuilder& builder,
                   const TSystem& system) {
  writer.WriteIndexCategory("Software");
  writer.WriteGenericReport(builder.BuildSystemConfigParams());
  if (system.os == kOSWindows) {
    writer.WriteGenericReport(builder.BuildInstalledAppsParams());
    if (system.version >= "1.3") writer.WriteGenericReport(builder.BuildWindowsComponentsParams());
    writer.WriteGenericReport(builder.BuildInstalledFixesParams());
    writer.WriteGenericReport(builder.BuildDeviceDriverParams());
    writer.WriteGenericReport(builder.BuildSystemServiceParams());
  } else if (system.os == kOSLinux) {
    writer.WriteGenericReport(builder.BuildInstalledRPMParams());
    writer.WriteGenericReport(builder.BuildKernelModuleParams());
  }
  writer.WriteGenericReport(system.version == "1.0" ? builder.BuildNetworkSettingsParams()
                                                    : builder.BuildNetworkWithTeamingParams());
  writer.WriteGenericReport(builder.BuildResourceUtilizationParams());
  writer.WriteGenericReport(builder.BuildProcessesParams());
  if (system.version >= "1.1") writer.WriteGenericReport(builder.BuildOSConfigParams());
  if (system.version >= "1.3" && system.os == kOSLinux) {
    writer.WriteGenericReport(builder.BuildSysConfigParams());
  }
}

void WriteHardware(TWriter& writer, const TReportParametersBuilder& builder,
                   const TSystem& system) {
  writer.WriteIndexCategory("Hardware");
  writer.WriteGenericReport(builder.BuildHardwareInfoParams());
  writer.WriteGenericReport(builder.BuildPCIInfoParams());
  writer.WriteGenericReport(builder.BuildFirmwareParams());
  if (system.version >= "1.1") {
    writer.WriteGenericReport(builder.BuildServProcConfigParams());
    writer.WriteEnvironmentals(builder);
  }
  writer.WriteDriveHealthReport();
  if (system.version >= "1.1") writer.WriteLSIReport();
  writer.WriteLSIIDEReport();
  writer.WriteKestrixReport();
  writer.WriteKestrixLogsReport();
  if (system.version >= "1.3") writer.WriteGenericReport(builder.BuildLumivarParams());
}

void WriteOSLogs(TWriter& writer, const TReportParametersBuilder& builder, const TSystem& system) {
  if (system.os == kOSWindows) {
    writer.WriteIndexCategory("Windows Logs");
    writer.WriteWindowsLogReport(builder.BuildWinAppEventParams());
    writer.WriteWindowsLogReport(builder.BuildWinSysEventParams());
    writer.WriteWindowsLogReport(builder.BuildWinSecEventParams());
  } else {
    writer.WriteIndexCategory("Linux Logs");
    writer.WriteLinuxLogReport();
  }
}

void WriteSPLogs(TWriter& writer, const TReportParametersBuilder& builder) {
  writer.WriteIndexCategory("SP Logs");
  writer.WriteGenericReport(builder.BuildVLTLogParams());
  writer.WriteGenericReport(builder.BuildZARPLogParams());
  writer.WriteGenericReport(builder.BuildIPMILogParams());
}

void WriteAnalysis(TWriter& writer, const TReportParametersBuilder& builder,
                   const TSystem& system) {
  writer.WriteIndexCategory("Analysis");
  writer.WriteMergedLogReport(builder.BuildMergeLogParams());
  if (system.version >= "1.1") {
    if (system.os == kOSLinux && builder.IsRedHat()) {
      Log(kLogNotice, "Report: Merged Devices report skipped on Red Hat");
    } else {
      writer.WriteMergedDevicesReport();
    }
  }
  writer.WriteGenericReport(builder.BuildQXParams());
}

}  // namespace

void TReport::Write(TWriter& writer) {
  fixPCISlots();
  const TReportParametersBuilder builder(container_);
  const TSystem system{builder.GetOSType(), builder.GetDataSourceVersion()};

  writer.Initialize(container_, outputDir_, homeDir_);
  writer.WriteIndexHeader();
  WriteSoftware(writer, builder, system);
  writer.WriteIndexLine();
  WriteHardware(writer, builder, system);
  writer.WriteIndexLine();
  WriteOSLogs(writer, builder, system);
  writer.WriteIndexLine();
  WriteSPLogs(writer, builder);
  writer.WriteIndexLine();
  WriteAnalysis(writer, builder, system);
  writer.WriteIndexLine();
  writer.WriteGenericReport(builder.BuildOVULogParams());
  writer.WriteIndexFooter();
}

void TReport::fixPCISlots() {
  constexpr std::int64_t kInUse = 4;
  for (TCIMInstance* slot : InstancesOf(container_->FindClass("TARVO_SystemSlot"))) {
    TCIMProperty* usage = slot->FindProperty("CurrentUsage");
    if (usage && !slot->Associators("TARVO_DeviceInSlot", "TARVO_PCIDevice", "", "").empty()) {
      usage->SetValue(TCIMValue(kInUse));
    }
  }
}
