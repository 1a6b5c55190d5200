#include "report/report_parameters_builder.h"

#include <array>

#include "report/host_access.h"
#include "zul/exception.h"
#include "zul/schema_helper.h"

namespace {

TOSType DetectOSType(const TContainer& container) {
  const TInstances systems = InstancesOf(container.FindClass("TARVO_OperatingSystem"));
  if (systems.size() != 1) return kOSUnknown;

  const TCIMProperty* vendor = systems.front()->FindProperty("ProductVendor");
  if (vendor && vendor->ToString().find("Microsoft") != std::string::npos) return kOSWindows;
  return HasLinuxOSType(*systems.front()) ? kOSLinux : kOSUnknown;
}

}  // namespace

TOSType TReportParametersBuilder::GetOSType() const {
  constexpr std::array kNames{"Windows", "Linux", "Unknown"};
  const TOSType type = DetectOSType(*container_);
  Log(kLogDiagnostic, std::string("Report - GetOSType: ") + kNames[type]);
  return type;
}

std::string TReportParametersBuilder::GetDataSourceVersion() const {
  std::string major;
  std::string minor;
  try {
    major = TCIMSchemaHelper::GetDataSourceMajorVersion(container_);
    minor = TCIMSchemaHelper::GetDataSourceMinorVersion(container_);
  } catch (const TZULException&) {
    // What was read so far stands.
  }
  std::string version = major + "." + minor.substr(0, 1);
  Log(kLogDiagnostic, "Report - GetDataSourceVersion: " + version);
  return version;
}

bool TReportParametersBuilder::IsRedHat() const {
  const std::string name = FactOrEmpty(TCIMSchemaHelper::GetOperatingSystemName, container_);
  return name.find("Red Hat") != std::string::npos;
}

bool TReportParametersBuilder::IsMultiNode() const {
  const std::string machineType = FactOrEmpty(TCIMSchemaHelper::GetMachineType, container_);
  return machineType == "5163" || machineType == "5161";
}

bool TReportParametersBuilder::IsMultiNodeforLumivar() const {
  return FactOrEmpty(TCIMSchemaHelper::GetMachineType, container_) == "5161";
}

bool TReportParametersBuilder::IsSkerrid() const {
  bool present = false;
  try {
    for (const TCIMInstance* unit : InstancesOf(container_->GetClass("TARVO_SP_SkerridSystem"))) {
      present = static_cast<bool>(unit->GetProperty("SkerridPresent").GetValue());
    }
  } catch (const TZULException&) {
    // The last instance that could be read decides.
  }
  return present;
}

std::string TReportParametersBuilder::GetOSVersion() const {
  return FactOrEmpty(TCIMSchemaHelper::GetOperatingSystemVersion, container_);
}
