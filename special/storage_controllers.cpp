// The reports on the Kestrix, LSI and LSI IDE controllers, and on the Kestrix logs.
#include <optional>

#include "report/instance_sorter.h"
#include "report/tables.h"
#include "report/writer.h"
#include "special/row_tables.h"
#include "zul/exception.h"

namespace {

// ---- What the three controller reports share ----

struct TControllerPage {
  std::string controllerClass;
  std::string link;
  std::string title;
  std::string navigationText;
};

// `writeController` gets the class that was looked up, which labels the controller's own rows.
void WriteControllerPage(
    TWriter& writer, const TContainer& container, const TControllerPage& page,
    const std::function<void(const TCIMClass&, const TCIMInstance*)>& writeController) {
  const TCIMClass* controllerClass = nullptr;
  try {
    controllerClass = container.GetClass(page.controllerClass);
  } catch (const TZULException&) {
    // Unlike elsewhere, any status counts as "absent": most servers have no such controller.
    writer.WriteNavLink("", page.navigationText, false);
    return;
  }
  writer.BeginPage(page.link, page.title);
  const TInstances controllers = InstancesOf(controllerClass);
  for (const TCIMInstance* controller : controllers) writeController(*controllerClass, controller);
  writer.EndPage();
  writer.WriteNavLink(page.link, page.navigationText, !controllers.empty());
}

std::string GetControllerNumber(const TCIMInstance* controller) {
  return TWriter::GetPlainValue(controller, "ControllerNum", ",");
}

// The controller's associates of one class under a title; nothing at all when it has none.
void WriteSection(TWriter& writer, const TCIMInstance* controller, const std::string& resultClass,
                  const std::string& title,
                  const std::function<void(const TCIMInstance*)>& writeAssociate) {
  const TInstances associates = AssociatesOf(*controller, resultClass);
  if (!associates.empty()) writer.WriteTableTitle(title, false);
  for (const TCIMInstance* associate : associates) writeAssociate(associate);
}

// ---- Kestrix ----

TColumns KestrixControllerRows() {
  return Join({
      Rows({"ControllerType", "ControllerStatus", "ChannelDescription"}),
      {
          RowFrom("TARVO_kzBiosVersion", "Version", "BIOS Version"),
          RowFrom("TARVO_kzFirmwareVersion", "Version", "Firmware Version"),
          RowFrom("TARVO_kzBootBlockVersion", "Version", "Boot Block Version"),
      },
      Rows({"ControllerName",
            "CopyBackEnabled",
            "ScsiChannelDescr",
            "InitiatorChannelScsiId",
            "MaxPhysicalDevices",
            "DefunctDiskDriveCnt",
            "LogicalDriveStatusCnt",
            "ReadAhead",
            "StripeUnitSize",
            "RebuildRate",
            "HotSwapRebuild",
            "DataScrubbing",
            "PartOfCluster",
            "UnattendedMode",
            "ConcurrentCommandsSupported",
            "ConfigurationUpdateCount"}),
      Rows({"Current_MostRecentOperation",
            "Logical_Drive",
            "BackgroundOperationActive",
            "LastCmdStatus",
            "LogicalDriveSizeInStripes",
            "NumberOfRemainingStripes"}),
  });
}

TColumns KestrixDriveRows() {
  return Join({
      Rows({"ControllerNum",
            "Channel",
            "ScsiId",
            "DeviceType",
            "DeviceCode",
            "FRU",
            "DeviceSerialNum"}),
      {RowFrom("TARVO_kzDiskDriveVersion", "Version", "Firmware Version")},
      Rows({"Size", "State", "PFA"}),
  });
}

// It asks the instance itself even for a row that shows an associate's property, so the version
// rows need a `Version` on the controller or drive. The data source may rely on that.
TColumns RowsWithValues(const TCIMInstance* instance, TColumns rows) {
  std::erase_if(rows, [instance](const TColumn& row) {
    return TWriter::IsPropertyNull(instance, row.GetProperty());
  });
  return rows;
}

void WriteKestrixLogicalDrive(TWriter& writer, const TCIMInstance* drive, const std::string& id) {
  const auto isShown = [drive](const TCIMProperty& property) {
    return HasValueAndIsNoneOf(property,
                               {"CreationClassName",
                                "DeviceID",
                                "SystemCreationClassName",
                                "SystemName",
                                "DateTimeOfCollection",
                                "EnabledDefault",
                                "EnabledState",
                                "RequestedState"}) &&
           !TWriter::IsPropertyNull(drive, property.GetName());
  };
  WriteAllPropertiesTable(writer,
                          {"60%", "25%", id},
                          drive,
                          isShown,
                          {RowFrom("TARVO_BadStripeData", "NumBadStripes")});
}

void WriteKestrixDiskGroup(TWriter& writer, const TCIMInstance* group, const std::string& id) {
  WriteAllPropertiesTable(writer, {"60%", "25%", id}, group, [](const TCIMProperty& property) {
    return HasValueAndIsNoneOf(property, {"CollectionID", "DateTimeOfCollection"});
  });
}

void WriteKestrixDrive(TWriter& writer, const TCIMInstance* drive, const std::string& id) {
  WriteFixedRowTable(writer,
                     {"60%", "30%", id},
                     *drive->GetClass(),
                     drive,
                     RowsWithValues(drive, KestrixDriveRows()));
}

void WriteKestrixController(TWriter& writer, const TCIMClass& controllerClass,
                            const TCIMInstance* controller) {
  const std::string title = "Controller " + GetControllerNumber(controller);
  writer.WriteTableTitle(title, false);
  WriteFixedRowTable(writer,
                     {"70%", "40%", title},
                     controllerClass,
                     controller,
                     RowsWithValues(controller, KestrixControllerRows()));

  WriteSection(writer,
               controller,
               "TARVO_kzLogicalDisk",
               "Logical Drive Information",
               [&](const TCIMInstance* drive) {
                 WriteKestrixLogicalDrive(writer, drive, title + " logical drive information");
               });
  WriteSection(
      writer, controller, "TARVO_kzDiskGroup", "Stripe Order", [&](const TCIMInstance* group) {
        WriteKestrixDiskGroup(writer, group, title + " stripe order");
      });
  WriteSection(writer,
               controller,
               "TARVO_kzDiskDrive",
               "Physical Device Information",
               [&](const TCIMInstance* drive) {
                 WriteKestrixDrive(writer, drive, title + " physical drive information");
               });
}

// ---- Kestrix logs ----

TTable ManagerEvents() {
  const TColumns columns{
      {"MessageTimestamp", "18%"},
      {"Severity", "17%"},
      {"Message", "65%"},
  };
  return ColumnTable("TARVO_LogRecord_StovarmEvent", columns).SetTitle("Kestrix Manager Events");
}

TTable DefunctDriveLog() {
  const TColumns columns{
      {"Controller", "3%"},
      {"Date", "8%"},
      {"Time", "8%"},
      {"Channel", "4%"},
      {"ID", "4%"},
      {"Reason", "16%"},
      {"Descrip", "40%"},
  };
  auto table = ColumnTable("TARVO_LogRecord_kzDDD", columns);
  return table.SetTitle("Kestrix Defunct Drive Log").SetTableSortable();
}

TTable DeviceEvents() {
  const TColumns columns{
      {"ControllerNum", "13%"},
      {"Channel", "12%"},
      {"ScsiId", "12%"},
      {"NumParityErrors", "13%"},
      {"NumSoftErrors", "13%"},
      {"NumHardErrors", "13%"},
      {"PFA", "12%"},
      {"Misc", "12%"},
  };
  auto table = ColumnTable("TARVO_kzSCSIDeviceData", columns);
  return table.SetTitle("Device Event Table").SetTableWidth("80%");
}

// None when the collector's first record only says that the manager is missing.
TInstances GetManagerEvents(const TCIMClass* eventClass) {
  TInstances events = InstancesOf(eventClass);
  if (events.empty() ||
      events.front()->GetProperty("Message").ToString() == "Stovarm is not installed.") {
    return {};
  }
  TWriter::InstanceSorter("MessageTimestamp", true).Sort(events);
  return events;
}

// ---- LSI and LSI IDE ----

// All in which the two reports differ.
struct TLSIFamily {
  TControllerPage page;
  TColumns configurationRows;
  bool reportsStatus;
  // Between the controller's title and the rest of a drive table's id.
  std::string idJoint;
  std::string logicalDriveClass;
  TColumns logicalDriveRows;
  std::string physicalDriveClass;
  TColumns physicalDriveRows;
  // After the first drive, only one that has this property opens a new channel group.
  std::string channelMarker;
};

TLSIFamily SCSIFamily() {
  return {
      .page = {"TARVO_LSISCSIProtocolController", "lsi", "LSI Controller", "LSI Controller"},
      .configurationRows = {Row("ControllerType"),
                            RowFrom("TARVO_LSIBIOSELEMENT", "Version", "BIOS version"),
                            RowFrom("TARVO_LSIFIRMWAREELEMENT", "Version", "Firmware version"),
                            Row("SCSIChannelDescription"),
                            Row("InitiatorIDs")},
      .reportsStatus = true,
      .idJoint = "",
      .logicalDriveClass = "TARVO_LSILogicalDisk",
      .logicalDriveRows =
          Rows({"VolumeNumber", "VolumeStatus", "RAIDLevel", "BlockSize", "PhysicalHardDisks"}),
      .physicalDriveClass = "TARVO_LSIDiskDrive",
      .physicalDriveRows = Rows({"TargetID", "DeviceType", "State", "MaxMediaSize", "InquiryData"}),
      .channelMarker = "ChannelNum",
  };
}

TLSIFamily IDEFamily() {
  return {
      .page = {"TARVO_LSIIDEProtocolController",
               "lsiide",
               "LSI IDE Controller",
               "LSI IDE Controller"},
      .configurationRows = {Row("ControllerType"),
                            RowFrom("TARVO_LSIIDEBIOSELEMENT", "Version", "BIOS version")},
      .reportsStatus = false,
      .idJoint = " ",
      .logicalDriveClass = "TARVO_LSIIDELogicalDisk",
      .logicalDriveRows =
          Rows({"VolumeNumber", "RAIDLevel", "BlockSize", "TotalStripe", "PhysicalHardDisks"}),
      .physicalDriveClass = "TARVO_LSIIDEDiskDrive",
      .physicalDriveRows = Join({
          Rows({"Bus", "DeviceNumber", "TargetID"}),
          {RowFrom("TARVO_LSIIDEFIRMWAREELEMENT", "Version", "Firmware version")},
          Rows({"MaxMediaSize",
                "ModelString",
                "SerialNumber",
                "MaxAddSector",
                "MaxPIOModeSupport",
                "MaxMDMAModeSupport",
                "MaxUDMAModeSupport",
                "MDMAModeProgrammed",
                "UDMAModeProgrammed",
                "SMARTFeatureSupport",
                "HOSTFeatureSupport",
                "PwrFeatureSupport",
                "SMARTFeatureEnable",
                "HOSTFeatureEnabled",
                "PwrFeatureEnable"}),
      }),
      .channelMarker = "DeviceNumber",
  };
}

TRowTableLayout LSILayout(std::string id) { return {"50%", "40%", std::move(id)}; }

void WriteLSIStatus(TWriter& writer, const TCIMClass& controllerClass,
                    const TCIMInstance* controller, const std::string& id) {
  const std::string operation = TWriter::GetPlainValue(controller, "CurrentOperation", ",");
  if (operation.empty()) return;

  const TColumns rows = Join({
      Rows({"CurrentOperation", "LogicalDriveInProgress", "VolumeStatus", "VolumeState"}),
      OnlyIf(operation != "None",
             Rows({"LogicalDriveSize", "NumRemainingSectors", "PercentComplete"})),
  });
  writer.WriteTableTitle("Controller Status", false);
  WriteFixedRowTable(writer, LSILayout(id), controllerClass, controller, rows);
}

void WriteLSILogicalDrives(TWriter& writer, const TLSIFamily& family,
                           const TCIMInstance* controller, const std::string& id) {
  const auto writeDrive = [&](const TCIMInstance* drive) {
    WriteFixedRowTable(writer, LSILayout(id), *drive->GetClass(), drive, family.logicalDriveRows);
  };
  WriteSection(
      writer, controller, family.logicalDriveClass, "Logical drive information", writeDrive);
}

// The groups follow the order of the drives, so a channel can come up twice.
void WriteLSIPhysicalDrives(TWriter& writer, const TLSIFamily& family,
                            const TCIMInstance* controller, const std::string& id) {
  std::optional<unsigned int> channel;
  const auto writeDrive = [&](const TCIMInstance* drive) {
    const auto bus = static_cast<unsigned int>(drive->GetProperty("Bus").GetValue());
    if (!channel || (bus != *channel && drive->FindProperty(family.channelMarker))) {
      channel = bus;
      writer.WriteTableTitle("Channel #: " + std::to_string(bus), true);
    }
    WriteFixedRowTable(writer, LSILayout(id), *drive->GetClass(), drive, family.physicalDriveRows);
  };
  WriteSection(
      writer, controller, family.physicalDriveClass, "Physical drive information", writeDrive);
}

void WriteLSIPage(TWriter& writer, const TContainer& container, const TLSIFamily& family) {
  const auto writeController = [&](const TCIMClass& controllerClass,
                                   const TCIMInstance* controller) {
    const std::string title = "Controller #" + GetControllerNumber(controller) + " Configuration";
    writer.WriteTableTitle(title, false);
    WriteFixedRowTable(
        writer, LSILayout(title), controllerClass, controller, family.configurationRows);

    const std::string stem = title + family.idJoint;
    if (family.reportsStatus) WriteLSIStatus(writer, controllerClass, controller, stem + "status");
    WriteLSILogicalDrives(writer, family, controller, stem + "logical drive information");
    WriteLSIPhysicalDrives(writer, family, controller, stem + "physical drive information");
  };
  WriteControllerPage(writer, container, family.page, writeController);
}

}  // namespace

void TWriter::WriteKestrixReport() {
  WriteControllerPage(*this,
                      *container,
                      {"TARVO_kzSCSIProtocolController", "kz", "Kestrix Information", "Kestrix"},
                      std::bind_front(WriteKestrixController, std::ref(*this)));
}

void TWriter::WriteKestrixLogsReport() {
  const std::string link = "kestrixlogs";
  const std::string title = "Kestrix Logs";
  bool hasData = false;
  const auto write = [&](const TTable& table, TInstances (*select)(const TCIMClass*)) {
    hasData |= WriteTableIfAny(table, select(container->FindClass(table.GetClass())));
  };

  BeginPage(link, title);
  write(ManagerEvents(), GetManagerEvents);
  write(DefunctDriveLog(), InstancesOf);
  write(DeviceEvents(), InstancesOf);
  EndPage();
  WriteNavLink(link, title, hasData);
}

void TWriter::WriteLSIReport() { WriteLSIPage(*this, *container, SCSIFamily()); }

void TWriter::WriteLSIIDEReport() { WriteLSIPage(*this, *container, IDEFamily()); }
