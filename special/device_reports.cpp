// The reports on drive health, sensors, chipset registers, the Linux logs and the merged devices.
#include <algorithm>
#include <locale>
#include <map>
#include <unordered_map>

#include "report/instance_sorter.h"
#include "report/report_parameters_builder.h"
#include "report/tables.h"
#include "report/writer.h"
#include "special/row_tables.h"
#include "zul/exception.h"

namespace {

// In the byte order of their keys; the members of a group in the order of their adding.
using TGroups = std::map<std::string, TInstances>;

// ---- Drive health ----

TTable ATADevice() {
  const TColumns columns{
      {"DeviceType", "25%"},
      {"VendorID", "25%"},
      {"ProductID", "25%"},
      {"DeviceID", "25%"},
  };
  return ColumnTable("TARVO_ATADevice", columns).SetTitle("ATA Device");
}

TTable SMARTStatus() {
  const TColumns columns{
      {"smartStatus", "25%"},
      {"selftestExecutionStatus", "75%"},
  };
  auto table = ColumnTable("TARVO_IDESMARTErrorLog", columns);
  return table.SetTitle("SMART Status").SetTableWidth("75%");
}

TTable SMARTAttributes() {
  const TColumns columns{
      {"attribID", "10%"},
      {"attribName", "18%"},
      {"flags", "12%"},
      {"value", "11%"},
      {"worst", "11%"},
      {"threshold", "12%"},
      {"type", "12%"},
      TColumn("rawVal", "14%").SetArrayValueSeparator(TColumn::kCommaSeparator),
  };
  auto table = ColumnTable("TARVO_IDESMARTAttrib", columns);
  table.SetTitle("SMART Attributes Data").SetTableWidth("90%");
  return table.SetSortProperty("attribID").SetDescendingSort();
}

TTable PrecedingCommands() {
  const TColumns columns{
      {"commandId", "7%"},
      {"commandReg", "8%"},
      {"deviceControl", "9%"},
      {"features", "7%"},
      {"sectorCount", "6%"},
      {"LBAHigh", "4%"},
      {"LBAMid", "4%"},
      {"LBALow", "4%"},
      {"timestamp", "20%"},
  };
  auto table = ColumnTable("TARVO_IDESMARTErrorCmdData", columns);
  return table.SetTitle("Commands that preceded the error").EnableSubTitle().SetTrailingSeparator();
}

TTable SMARTErrors() {
  const TColumns columns{
      {"RecordID", "5%"},
      {"deviceState", "5%"},
      {"errorReg", "5%"},
      {"sectorCount", "5%"},
      {"statusReg", "5%"},
      {"LBAHigh", "5%"},
      {"LBAMid", "5%"},
      {"LBALow", "5%"},
      {"MessageTimestamp", "15%"},
  };
  auto table = ColumnTable("TARVO_IDESMARTError", columns);
  table.SetTitle("SMART Error Log").SetSortProperty("RecordID").SetDescendingSort();
  return Nest(table, PrecedingCommands());
}

// Unlike the engine's own sort, this one ends the request when it fails.
bool WriteSortedAssociates(TWriter& writer, const TCIMInstance& owner, const TTable& table) {
  TInstances associates = AssociatesOf(owner, table.GetClass());
  TWriter::InstanceSorter(table.GetSortProperty(), table.IsAscendingSort()).Sort(associates);
  return writer.WriteTableIfAny(table, associates);
}

// Returns whether it wrote anything.
bool WriteDrive(TWriter& writer, TCIMInstance* drive) {
  const TTable statusTable = SMARTStatus();
  const TInstances statuses = AssociatesOf(*drive, statusTable.GetClass());
  if (statuses.empty()) return WriteSortedAssociates(writer, *drive, SMARTAttributes());

  writer.WriteTable(ATADevice(), {drive});
  writer.WriteTable(statusTable, statuses);
  WriteSortedAssociates(writer, *drive, SMARTAttributes());
  // A drive has one error log; further status instances are shown but not followed.
  WriteSortedAssociates(writer, *statuses.front(), SMARTErrors());
  return true;
}

// Returns whether it wrote anything.
bool WriteTapeSenseData(TWriter& writer, const TContainer& container) {
  const std::string className = "TARVO_TapeDriveSensePageData";
  const TInstances pages = InstancesOf(container.FindClass(className));
  if (pages.empty()) return false;

  writer.WriteTableTitle("Tape Drive Sense Data", false);
  for (const TCIMInstance* page : pages) {
    WriteAllPropertiesTable(writer, {"100%", "40%", className}, page);
  }
  return true;
}

// ---- Environmentals and chipset registers ----

// A report on one class that has a page only when the class has instances.
void WritePageIfAny(TWriter& writer, const TCIMClass* cimClass, const std::string& link,
                    const std::string& title,
                    const std::function<void(const TInstances&)>& writeBody) {
  const TInstances instances = InstancesOf(cimClass);
  if (!instances.empty()) {
    writer.BeginPage(link, title);
    writeBody(instances);
    writer.EndPage();
  }
  writer.WriteNavLink(link, title, !instances.empty());
}

TColumns SensorColumns(bool multiNode) {
  TColumns columns = Join({
      {{"SensorDescription", "34%"}},
      OnlyIf(multiNode, {{"SourceNode", "25%"}}),
      {{"CurrentReading", "33%"}},
      {{"BaseUnits", "33%"}},
  });
  if (multiNode) {
    for (TColumn& column : columns) column.SetColumnWidth("25%");
  }
  return columns;
}

void WriteSensorCell(TWriter& writer, const TCIMInstance* sensor, const TColumn& column) {
  if (column.GetProperty() == "CurrentReading") {
    writer.WriteNumericSensorValue(sensor, column);
  } else {
    writer.WriteProperty(sensor, column);
  }
}

// ---- Linux logs ----

// Records without a log name belong to no page.
TGroups GroupByLog(const TCIMClass& recordClass) {
  const TInstances records = recordClass.EnumerateInstances(false);
  const TWriter::InstanceSorter sorter("RecordID", true);
  // Grouping before sorting reads the records in the order in which they lie in memory. A record
  // without its key still ends the request, whichever log it is in.
  sorter.RequireKeys(records);

  TGroups logs;
  for (TCIMInstance* record : records) {
    const TCIMProperty* name = record->FindProperty("LogName");
    if (!name || name->GetValue().IsNull()) continue;
    logs[static_cast<std::string>(name->GetValue())].push_back(record);
  }
  for (auto& [name, logRecords] : logs) sorter.Sort(logRecords);
  return logs;
}

// Gives each log a link name of its own that is harmless as a file name and as a URL.
class TLogLinks {
 public:
  std::string Take(const std::string& logName) {
    constexpr std::size_t kMaxLength = 200;
    // Without a slash, npos + 1 is the start of the name.
    std::string wanted = "syslog_" + logName.substr(logName.rfind('/') + 1, kMaxLength);
    std::ranges::replace_if(wanted, std::not_fn(IsHarmless), '_');

    std::string link = wanted;
    while (!lastSuffix_.emplace(link, 1).second) {
      link = wanted + "_" + std::to_string(++lastSuffix_[wanted]);
    }
    return link;
  }

 private:
  static bool IsHarmless(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  }

  // The names that are taken, each with the last suffix that was tried on it.
  std::unordered_map<std::string, int> lastSuffix_;
};

// ---- Merged devices ----

// For each logical device that has one, the PCI bridge or device that says where it sits.
struct TDeviceLocations {
  std::unordered_map<const TCIMInstance*, const TCIMInstance*> onBoardDevices;
  std::unordered_map<const TCIMInstance*, const TCIMInstance*> inSlotDevices;
};

const TCIMInstance* Resolve(const TCIMInstance& identity, const std::string& role,
                            const TCIMClass* cimClass) {
  const auto reference = static_cast<TCIMReference>(identity.GetProperty(role).GetValue());
  return cimClass ? cimClass->FindInstance(reference) : nullptr;
}

// The first tie of a device stays: a bridge before a PCI device, then the earlier identity.
TDeviceLocations MapDeviceLocations(const TContainer& container, const TCIMClass* deviceClass) {
  TDeviceLocations locations;
  const TCIMClass* identityClass = container.FindClass("TARVO_DeviceIdentity");
  if (!identityClass) return locations;

  const TInstances identities = identityClass->EnumerateInstances(false);
  for (const TCIMClass* pciClass :
       {container.FindClass("TARVO_PCIBridge"), container.FindClass("TARVO_PCIDevice")}) {
    for (const TCIMInstance* identity : identities) {
      const TCIMInstance* pci = Resolve(*identity, "SystemElement", pciClass);
      const TCIMInstance* device = pci ? Resolve(*identity, "SameElement", deviceClass) : nullptr;
      if (!device) continue;
      if (!pci->References("TARVO_OnBoardDevice", "").empty()) {
        locations.onBoardDevices.emplace(device, pci);
      }
      if (!pci->References("TARVO_DeviceInSlot", "").empty()) {
        locations.inSlotDevices.emplace(device, pci);
      }
    }
  }
  return locations;
}

// The key is the last known `DeviceClass` with a capital. Devices without one are left out.
TGroups GroupByDeviceClass(const TCIMClass& deviceClass) {
  TInstances devices = deviceClass.EnumerateInstances(false);
  try {
    TWriter::InstanceSorter("DeviceClass", true).Sort(devices);
  } catch (const TZULException&) {
    // The groups order the tables anyway.
  }

  TGroups groups;
  for (TCIMInstance* device : devices) {
    const TCIMValue& value = LastKnownValue(device->GetProperty("DeviceClass"));
    if (value.IsNull()) continue;
    auto key = static_cast<std::string>(value);
    if (!key.empty()) key.front() = std::toupper(key.front(), std::locale::classic());
    groups[key].push_back(device);
  }
  return groups;
}

TColumns DeviceColumns(bool isLinux) {
  const std::string driverClass = isLinux ? "TARVO_LinuxKernelModule" : "TARVO_DeviceDriverInfo";
  return {
      {"ElementName", "25%"},
      {"Location", "20%"},
      {"OperationalStatus", "5%"},
      {"Name", "5%", driverClass, isLinux ? "Module" : "Driver"},
      {isLinux ? "SoftwareElementState" : "CurrentState", "5%", driverClass, "State"},
      {"Manufacturer", "20%", driverClass},
      {"Version", "20%", driverClass},
  };
}

void WriteDeviceCell(TWriter& writer, const TDeviceLocations& locations, const TCIMInstance* device,
                     const TColumn& column) {
  const auto writePlace = [&](const auto& pciOf, const char* placeClass) {
    writer.WriteProperty(pciOf.at(device),
                         {"SlotDesignation", column.GetColumnWidth(), placeClass});
  };
  const bool isLocation = column.GetProperty() == "Location";
  if (isLocation && locations.onBoardDevices.contains(device)) {
    writePlace(locations.onBoardDevices, "TARVO_SystemBoard");
  } else if (isLocation && locations.inSlotDevices.contains(device)) {
    writePlace(locations.inSlotDevices, "TARVO_SystemSlot");
  } else {
    writer.WriteProperty(device, column);
  }
}

}  // namespace

void TWriter::WriteDriveHealthReport() {
  const std::string link = "drive_health";
  const std::string title = "Drive Health";
  BeginPage(link, title);
  bool hasData = false;
  for (TCIMInstance* drive : InstancesOf(container->FindClass("TARVO_ATADevice"))) {
    hasData |= WriteDrive(*this, drive);
  }
  hasData |= WriteTapeSenseData(*this, *container);
  EndPage();
  WriteNavLink(link, title, hasData);
}

void TWriter::WriteEnvironmentals(const TReportParametersBuilder& builder) {
  const std::string className = "TARVO_SP_NumericSensor";
  const TCIMClass* sensorClass = GetClassIfPresent(*container, className);
  const auto writeSensors = [&](const TInstances& sensors) {
    const TColumns columns = SensorColumns(builder.IsMultiNode());
    WriteColTableHeader("80%", className, true);
    WriteColumnRows(
        *sensorClass, sensors, columns, std::bind_front(WriteSensorCell, std::ref(*this)));
    WriteTableFooter();
  };
  WritePageIfAny(*this, sensorClass, "environmentals", "Environmentals", writeSensors);
}

void TWriter::WriteOMZRegisterReport() {
  const std::string className = "TARVO_OMZChipsetErrorData";
  const auto isShown = [](const TCIMProperty& property) {
    return HasValueAndIsNoneOf(property, {"Description", "InstanceID", "Caption"});
  };
  const auto writeRegisters = [&](const TInstances& chipsets) {
    for (const TCIMInstance* chipset : chipsets) {
      WriteAllPropertiesTable(*this, {"100%", "20%", className}, chipset, isShown);
    }
  };
  WritePageIfAny(*this,
                 GetClassIfPresent(*container, className),
                 "omz_reg",
                 "OMZ Chipset Registers",
                 writeRegisters);
}

void TWriter::WriteLinuxLogReport() {
  const TCIMClass* recordClass = container->FindClass("TARVO_LinuxEventLogRecord");
  if (!recordClass) {
    WriteNavLink("", "Event Logs", false);
    return;
  }
  const TColumns columns{
      {"MessageTimestamp", "15%"},
      {"Source", "15%"},
      {"Message", "70%"},
  };
  TLogLinks links;
  for (const auto& [logName, records] : GroupByLog(*recordClass)) {
    const std::string link = links.Take(logName);
    // Unlike elsewhere the entry comes first, so a log whose page fails is still listed.
    WriteNavLink(link, logName, true);
    BeginPage(link, logName);
    WriteColTableHeader("100%", logName, true);
    WriteColumnRows(*recordClass, records, columns);
    WriteTableFooter();
    EndPage();
  }
}

void TWriter::WriteMergedDevicesReport() {
  const std::string link = "mergedDevices";
  const std::string title = "Merged Devices";
  BeginPage(link, title);

  const TCIMClass* deviceClass = container->FindClass("TARVO_LogicalDevice");
  const TDeviceLocations locations = MapDeviceLocations(*container, deviceClass);
  TGroups groups;
  if (deviceClass) {
    groups = GroupByDeviceClass(*deviceClass);
    const TColumns columns = DeviceColumns(IsLinux());
    const auto writeCell = std::bind_front(WriteDeviceCell, std::ref(*this), std::cref(locations));
    for (const auto& [key, devices] : groups) {
      WriteTableTitle(key, false);
      WriteColTableHeader("100%", key, false);
      WriteColumnRows(*deviceClass, devices, columns, writeCell);
      WriteTableFooter();
    }
  }
  EndPage();
  WriteNavLink(link, title, !groups.empty());
}
