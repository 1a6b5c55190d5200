// PCI devices, bridges and slots; firmware and vital product data.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

// The slot that holds the device or, for one on the system board, the board.
TColumn Place(std::string width) {
  return TColumn("SlotDesignation", std::move(width), "TARVO_SystemSlot")
      .SetSecondaryAssociationTarget("TARVO_SystemBoard");
}

TTable Devices() {
  const TColumns columns{
      {"ClassCode", "20%"},
      {"Description", "30%"},
      {"StatusDescriptions", "10%"},
      Place("15%"),
      {"PciDeviceID", "5%", "", "DeviceID"},
      {"VendorID", "5%"},
      {"IRQ", "5%"},
      TColumn("IOAddress", "5%").SetArrayValueSeparator(TColumn::kDashSeparator),
      TColumn("IOLength", "5%").SetArrayValueSeparator(TColumn::kDashSeparator),
  };
  return ColumnTable("TARVO_PCIDevice", columns).SetTitle("Devices").SetSortProperty("ClassCode");
}

TTable Bridges() {
  const TColumns columns{
      {"ClassCode", "15%"},
      {"Description", "35%"},
      {"StatusDescriptions", "15%"},
      Place("10%"),
      {"Location", "25%"},
  };
  return ColumnTable("TARVO_PCIBridge", columns).SetTitle("Bridges").SetSortProperty("ClassCode");
}

TTable Slots() {
  const TColumns columns{
      {"SlotDesignation", "30%"},
      {"ConnectorType", "15%"},
      {"SlotLength", "5%"},
      {"MaxDataWidth", "10%"},
      {"SupportsHotPlug", "5%"},
      {"CurrentUsage", "10%"},
      {"OperationalStatus", "10%"},
      TColumn("VccMixedVoltageSupport", "15%").SetArrayValueSeparator(TColumn::kCommaSeparator),
  };
  auto table = ColumnTable("TARVO_SystemSlot", columns);
  return table.SetTitle("Slots").SetSortProperty("SlotDesignation");
}

TTable Firmware() {
  const TColumns columns{
      {"Name", "15%"},
      {"Manufacturer", "15%"},
      {"ProductID", "15%", "TARVO_SysBusDevice"},
      {"BuildNumber", "10%"},
      {"BuildDate", "15%"},
      {"Version", "10%"},
      {"DeviceID", "20%", "CIM_LogicalDevice"},
  };
  return ColumnTable("TARVO_FirmwareElement", columns).SetTitle("Firmware").SetSortProperty("Name");
}

TTable BIOS() {
  const TColumns columns{
      {"Name", "34%"},
      {"Version", "33%"},
      {"ReleaseDate", "33%"},
  };
  return ColumnTable("CIM_BIOSElement", columns).SetTitle("BIOS").SetSortProperty("Name");
}

TTable PostBIOSVPD() {
  const TColumns columns{
      {"BuildNumber", "15%"},
      {"BuildDate", "20%"},
      {"Version", "25%"},
      {"Filename", "15%"},
      {"UniqueID", "25%"},
  };
  return ColumnTable("TARVO_PostBIOSVPD", columns).SetTitle("Post BIOS VPD");
}

TTable DiagnosticVPD() {
  const TColumns columns{
      {"BuildNumber", "34%"},
      {"Filename", "33%"},
      {"UniqueID", "33%"},
  };
  return ColumnTable("TARVO_DiagnosticVPD", columns).SetTitle("Diagnostic VPD");
}

TTable SPMainVPD() {
  const TColumns columns{
      {"Name", "20%"},
      {"BuildNumber", "20%"},
      {"BuildDate", "20%"},
      {"Version", "20%"},
      {"Filename", "20%"},
  };
  return ColumnTable("TARVO_SPROMFirmwareVPDMain", columns).SetTitle("SP Firmware Main VPD");
}

TTable SPBootROMVPD() {
  const TColumns columns{
      {"BuildNumber", "25%"},
      {"BuildDate", "25%"},
      {"Version", "25%"},
      {"Filename", "25%"},
  };
  return ColumnTable("TARVO_SPROMFirmwareVPDBootROM", columns).SetTitle("SP Firmware BootROM VPD");
}

TTable SPHardwareRevision() {
  auto table = ColumnTable("TARVO_HardwareRevisionLevel", {{"Hardwarelevel", "100%"}});
  return table.SetTitle("SP Hardware Revision");
}

TTable OtherVPD() {
  const TColumns columns{
      {"Name", "20%"},
      {"Vendor", "20%"},
      {"FRUNumber", "20%"},
      {"PartNumber", "20%"},
      {"SerialNumber", "20%"},
  };
  return ColumnTable("TARVO_FRU", columns).SetTitle("Other VPD").SetSortProperty("Name");
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildPCIInfoParams() const {
  return Report("pci_info", "PCI Information", {Devices(), Bridges(), Slots()});
}

TReportParameters TReportParametersBuilder::BuildFirmwareParams() const {
  return Report("firmware",
                "Firmware/VPD",
                {Firmware(),
                 BIOS(),
                 PostBIOSVPD(),
                 DiagnosticVPD(),
                 SPMainVPD(),
                 SPBootROMVPD(),
                 SPHardwareRevision(),
                 OtherVPD()});
}
