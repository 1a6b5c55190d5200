// The event logs, the LED settings and the results of the update tool.
#include "report/report_parameters_builder.h"
#include "report/tables.h"

namespace {

TTable SortableLog(std::string className, std::string sortProperty, TColumns columns) {
  auto table = ColumnTable(std::move(className), std::move(columns));
  return table.SetSortProperty(std::move(sortProperty)).SetTableSortable();
}

TTable WindowsLog(std::string className) {
  const TColumns columns{
      {"Type", "5%"},
      {"MessageTimestamp", "16%"},
      {"Source", "14%"},
      {"Category", "3%"},
      {"Message", "39%"},
      {"EventID", "5%"},
      {"User", "8%"},
      {"Computer", "10%"},
  };
  return ColumnTable(std::move(className), columns).SetSortProperty("RecordID");
}

}  // namespace

TReportParameters TReportParametersBuilder::BuildVLTLogParams() const {
  const TColumns columns{
      {"MessageTimestamp", "15%"},
      {"Type", "1%"},
      {"LoggingSource", "15%"},
      {"Message", "70%"},
  };
  return Report(
      "vlt_event", "VLT Event", {SortableLog("TARVO_VLTLog", "MessageTimestamp", columns)});
}

TReportParameters TReportParametersBuilder::BuildZARPLogParams() const {
  const TColumns columns{
      {"MessageTimestamp", "15%"},
      {"Message", "85%"},
  };
  return Report(
      "zarp_event", "ZARP Event", {SortableLog("TARVO_ZARPLog", "MessageTimestamp", columns)});
}

TReportParameters TReportParametersBuilder::BuildIPMILogParams() const {
  const TColumns columns{
      {"RecordID", "5%"},
      {"MessageTimestamp", "15%"},
      {"SensorType", "10%"},
      {"Entity", "10%"},
      {"EntityInstance", "5%"},
      {"SensorInformation", "15%"},
      {"Message", "40%"},
  };
  return Report(
      "ipmi_event", "IPMI Event", {SortableLog("TARVO_IPMILogRecord", "RecordID", columns)});
}

TReportParameters TReportParametersBuilder::BuildLumivarParams() const {
  const TColumns columns = Join({
      OnlyIf(IsMultiNodeforLumivar(), {{"SourceNode", "0%"}}),
      OnlyIf(IsSkerrid(), {{"SkerridUnit", "25%"}}),
      {
          {"SensorType", "25%"},
          {"SensorIndex", "25%"},
          {"CurrentState", "25%"},
      },
  });
  auto leds = ColumnTable("TARVO_SP_LED", columns);
  leds.SetTitle("LED Settings").SetTableWidth("80%");
  // The page comes out as "lumivar.html.html"; stored links may point to that name.
  return Report("lumivar.html", "Lumivar", {leds});
}

TReportParameters TReportParametersBuilder::BuildWinAppEventParams() const {
  return Report("event_application",
                "Application Event",
                {WindowsLog("TARVO_WindowsApplicationEventLogRecord")});
}

TReportParameters TReportParametersBuilder::BuildWinSysEventParams() const {
  return Report("event_system", "System Event", {WindowsLog("TARVO_WindowsSystemEventLogRecord")});
}

TReportParameters TReportParametersBuilder::BuildWinSecEventParams() const {
  return Report(
      "event_security", "Security Event", {WindowsLog("TARVO_WindowsSecurityEventLogRecord")});
}

// The table serves the text report only; the HTML writer has one of its own.
TReportParameters TReportParametersBuilder::BuildMergeLogParams() const {
  const TColumns columns{
      {"MessageTimestamp", "15%"},
      {"LogName", "8%"},
      {"Message", "77%"},
  };
  return Report("merged_log",
                "Merged Log",
                {ColumnTable("TARVO_LogRecord", columns).SetSortProperty("MessageTimestamp")});
}

TReportParameters TReportParametersBuilder::BuildQXParams() const {
  const TColumns columns{
      {"Type", "20%"},
      {"Name", "20%"},
      {"InstalledVersion", "20%"},
      {"QXVersion", "20%"},
  };
  return Report("qx", "Pellora", {ColumnTable("TARVO_QXResult", columns).SetTableWidth("50%")});
}

TReportParameters TReportParametersBuilder::BuildOVULogParams() const {
  const TColumns columns{
      {"MessageTimestamp", "11%"},
      {"Source", "13%"},
      {"Type", "7%"},
      {"Message", "69%"},
  };
  return Report(
      "ovu_log", "OVU Error Log", {SortableLog("TARVO_OVULogRecord", "RecordID", columns)});
}
