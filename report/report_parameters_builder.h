// Builds the report definitions, and answers the questions about the system that steer them.
#pragma once

#include <string>

#include "report/report_parameters.h"

class TContainer;

enum TOSType { kOSWindows = 0, kOSLinux = 1, kOSUnknown = 2 };

class TReportParametersBuilder {
 public:
  explicit TReportParametersBuilder(const TContainer* container) : container_(container) {}

  // These two log their answer on every call. Readers of the log may rely on the number and order
  // of the lines, which is why some definitions ask more than once.
  TOSType GetOSType() const;
  // Such as "1.3"; only what could be read, down to ".". Callers compare it as text.
  std::string GetDataSourceVersion() const;

  // These log nothing and absorb the host's failures.
  bool IsRedHat() const;
  bool IsMultiNode() const;
  bool IsMultiNodeforLumivar() const;
  bool IsSkerrid() const;

  // definitions/software.cpp
  TReportParameters BuildSystemConfigParams() const;
  TReportParameters BuildInstalledAppsParams() const;
  TReportParameters BuildWindowsComponentsParams() const;
  TReportParameters BuildInstalledFixesParams() const;
  TReportParameters BuildInstalledRPMParams() const;
  TReportParameters BuildDeviceDriverParams() const;
  TReportParameters BuildSystemServiceParams() const;
  TReportParameters BuildKernelModuleParams() const;
  TReportParameters BuildSysConfigParams() const;

  // definitions/network.cpp
  TReportParameters BuildNetworkWithTeamingParams() const;
  TReportParameters BuildNetworkSettingsParams() const;

  // definitions/os_state.cpp
  TReportParameters BuildProcessesParams() const;
  TReportParameters BuildResourceUtilizationParams() const;
  TReportParameters BuildOSConfigParams() const;

  // definitions/hardware.cpp
  TReportParameters BuildHardwareInfoParams() const;

  // definitions/pci_firmware.cpp
  TReportParameters BuildPCIInfoParams() const;
  TReportParameters BuildFirmwareParams() const;

  // definitions/service_processor.cpp
  TReportParameters BuildServProcConfigParams() const;

  // definitions/logs.cpp
  TReportParameters BuildVLTLogParams() const;
  TReportParameters BuildZARPLogParams() const;
  TReportParameters BuildIPMILogParams() const;
  TReportParameters BuildLumivarParams() const;
  TReportParameters BuildWinAppEventParams() const;
  TReportParameters BuildWinSysEventParams() const;
  TReportParameters BuildWinSecEventParams() const;
  TReportParameters BuildMergeLogParams() const;
  TReportParameters BuildQXParams() const;
  TReportParameters BuildOVULogParams() const;

 private:
  // "" when the host cannot tell.
  std::string GetOSVersion() const;

  const TContainer* container_;
};
