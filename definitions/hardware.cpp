// The hardware inventory. `DeviceId` and `DeviceID` are two properties, as the data source has
// them.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TTable Processors() {
  const TColumns rows = Rows({"DeviceID",
                              "Manufacturer",
                              "Name",
                              "Stepping",
                              "CurrentClockSpeed",
                              "CPUStatus",
                              "HTSupported",
                              "HTEnabled",
                              "L1OperationalMode",
                              "L1Enabled",
                              "L2OperationalMode",
                              "L2Enabled",
                              "L3OperationalMode",
                              "L3Enabled"});
  auto table = RowTable("TARVO_Processor", "40%", rows);
  table.SetTitle("Processor").SetTableWidth("75%").SetUniqueIdProperty("DeviceId");
  return table.SetSortProperty("InstanceNumber").SetDescendingSort();
}

TTable MemoryBanks() {
  const TColumns columns{
      {"Tag", "34%"},
      {"Capacity", "33%"},
      {"BankLabel", "33%"},
  };
  return ColumnTable("TARVO_PhysicalMemory", columns).SetTitle("Memory").SetUniqueIdProperty("Tag");
}

TTable MemoryModules() {
  const TColumns rows = Rows({"Tag",
                              "BankLabel",
                              "Capacity",
                              "MemoryType",
                              "DimmSpeed",
                              "Manufacturer",
                              "PartNumber",
                              "SerialNumber",
                              "Version"});
  auto table = RowTable("TARVO_SPDData", "30%", rows);
  return table.SetTitle("Memory").SetTableWidth("50%").SetUniqueIdProperty("Tag");
}

TTable DeviceTable(std::string className, TColumns columns) {
  return ColumnTable(std::move(className), std::move(columns)).SetUniqueIdProperty("DeviceId");
}

TTable Disks(TColumns partitionColumns) {
  const TColumns columns{
      {"Name", "34%"},
      {"Size", "33%"},
      {"NoOfPartitions", "33%"},
  };
  return Nest(DeviceTable("TARVO_MediaAccessDevice", columns).SetTitle("Disk Information"),
              DeviceTable("TARVO_DiskPartition", std::move(partitionColumns)));
}

TColumns PartitionColumnsWithVolumes() {
  return {
      {"DeviceID", "10%"},
      {"PartitionType", "6%"},
      {"PartitionSubType", "8%"},
      {"Size", "9%"},
      {"StartingOffset", "10%"},
      {"FaultTolerant", "6%"},
      {"DeviceID", "4%", "TARVO_LogicalDisk"},
      {"OtherIdentifyingInfo", "10%", "TARVO_LogicalDisk"},
      {"FileSystemName", "5%", "TARVO_LogicalDisk"},
      {"FreeSpace", "9%", "TARVO_LogicalDisk"},
      {"DiskQuotaStatus", "5%", "TARVO_LogicalDisk"},
      {"UserDiskQuota", "9%", "TARVO_LogicalDisk"},
      {"UserDiskFreeSpace", "9%", "TARVO_LogicalDisk"},
  };
}

TColumns PartitionColumns() {
  return {
      {"DeviceID", "25%"},
      {"PartitionType", "15%"},
      {"PartitionSubType", "15%"},
      {"Size", "15%"},
      {"StartingOffset", "15%"},
      {"FaultTolerant", "15%"},
  };
}

TTable Volumes() {
  const TColumns columns{
      {"DeviceID", "10%"},
      {"OtherIdentifyingInfo", "6%"},
      {"FileSystemName", "8%"},
      {"FreeSpace", "9%"},
      {"TotalSpace", "9%"},
  };
  return DeviceTable("TARVO_LogicalDisk", columns).SetTitle("Volumes/Mount Points");
}

TTable VideoControllers() {
  const TColumns columns{
      {"Name", "20%"},
      {"StatusDescriptions", "10%"},
      {"BiosString", "15%"},
      {"VideoRamSize", "10%"},
      {"VideoProcessor", "25%"},
      {"DACType", "20%"},
  };
  const TColumns headRows = Rows({"HeadNumber",
                                  "MonitorString",
                                  "CurrentHorizontalResolution",
                                  "CurrentVerticalResolution",
                                  "CurrentBitsPerPixel",
                                  "CurrentRefreshRate",
                                  "CurrentScanMode",
                                  "MaxRefreshRate",
                                  "MinRefreshRate"});
  return Nest(DeviceTable("TARVO_VideoController", columns).SetTitle("Video Controller"),
              RowTable("TARVO_VideoHead", "20%", headRows).SetUniqueIdProperty("DeviceId"));
}

TTable Resolutions() {
  const TColumns columns{
      {"HorizontalResolution", "25%"},
      {"VerticalResolution", "25%"},
      {"RefreshRate", "20%"},
      {"ScanMode", "30%"},
  };
  auto table = ColumnTable("TARVO_MonitorResolution", columns);
  return table.SetTableWidth("50%").SetUniqueIdProperty("SettingID").SetTrailingSeparator();
}

TTable Monitors() {
  const TColumns columns{
      {"Name", "10%"},
      {"Description", "10%"},
      {"MonitorManufacturer", "10%"},
      {"ManufacturingDate", "15%"},
      {"OperationalStatus", "5%", "", "Status"},
      {"StatusDescriptions", "10%", "", "State"},
      {"DPMSActiveOff", "10%"},
      {"DPMSStandby", "10%"},
      {"DPMSSuspend", "10%"},
      {"EDIDVersion", "10%"},
  };
  return Nest(DeviceTable("TARVO_DesktopMonitor", columns).SetTitle("Monitor"), Resolutions());
}

TTable Cards() {
  const TColumns columns{
      {"Tag", "20%"},
      {"CardType", "20%"},
      {"Manufacturer", "20%"},
      {"Version", "20%"},
      {"SerialNumber", "20%"},
  };
  return ColumnTable("TARVO_Card", columns).SetTitle("System Card Information");
}

TTable BusDevices(std::string className, std::string title) {
  const TColumns columns{
      {"VendorId", "10%"},
      {"ProductId", "15%"},
      {"DeviceType", "15%"},
      {"serialNum", "15%"},
      {"Revision", "10%"},
      {"HostAdapterId", "11%"},
      {"TargetId", "11%"},
      {"Bus", "7%"},
      {"Lun", "6%"},
  };
  return ColumnTable(std::move(className), columns).SetTitle(std::move(title));
}

TTable IDEDevices() {
  const TColumns columns{
      {"DeviceId", "20%"},
      {"VendorId", "20%"},
      {"ProductId", "20%"},
      {"serialNum", "20%"},
      {"Revision", "20%"},
  };
  return ColumnTable("TARVO_ATADevice", columns).SetTitle("IDE Devices");
}

TTable USBDevices() {
  const TColumns columns{
      {"VendorId", "20%"},
      {"ProductId", "15%"},
      {"serialNum", "25%"},
      {"Revision", "10%"},
      {"Bus", "10%"},
      {"Port", "10%"},
      {"DeviceNumber", "10%"},
  };
  return ColumnTable("TARVO_USBBusDevice", columns).SetTitle("USB Devices");
}

TTable OpticalDevices(TOSType os) {
  const TColumns identity = os == kOSLinux ? TColumns{{"DeviceId", "19%"}}
                                           : TColumns{{"VendorId", "9%"}, {"ProductId", "10%"}};
  const TColumns capabilities{
      {"DvdRamRead", "9%"},
      {"DvdRRead", "9%"},
      {"DvdRomRead", "9%"},
      {"DvdRamWrite", "9%"},
      {"DvdRWrite", "9%"},
      {"CdRwRead", "9%"},
      {"CdRRead", "9%"},
      {"CdRwWrite", "9%"},
      {"CdRWrite", "9%"},
  };
  auto table = ColumnTable("TARVO_CDVDDevice", Join({identity, capabilities}));
  return table.SetTitle("Optical Device Capabilities");
}

TTable OtherDevices() {
  const TColumns columns{
      {"DeviceClass", "10%"},
      {"ElementName", "20%"},
      {"Manufacturer", "24%"},
      {"OtherIdentifyingInfo", "46%"},
  };
  auto table = ColumnTable("TARVO_LogicalDevice", columns);
  return table.SetTitle("Other Devices").SetSortProperty("DeviceClass");
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildHardwareInfoParams() const {
  TTables tables{Processors(), GetDataSourceVersion() < "1.1" ? MemoryBanks() : MemoryModules()};
  if (GetOSType() == kOSWindows) {
    tables.push_back(Disks(PartitionColumnsWithVolumes()));
  } else {
    tables.insert(tables.end(), {Disks(PartitionColumns()), Volumes()});
  }
  tables.insert(tables.end(), {VideoControllers(), Monitors(), Cards()});
  if (GetOSType() == kOSWindows) {
    tables.push_back(BusDevices("TARVO_SysBusDevice", "System Devices"));
  } else {
    tables.insert(tables.end(),
                  {BusDevices("TARVO_SCSIDevice", "SCSI Devices"), IDEDevices(), USBDevices()});
  }
  tables.insert(tables.end(), {OpticalDevices(GetOSType()), OtherDevices()});
  return Report("hw_info", "Hardware Inventory", tables);
}
