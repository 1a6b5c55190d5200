// The HTML writer's own pages for the long logs, each as a full list and a list of the newest.
#include <boost/lexical_cast.hpp>

#include "report/tables.h"
#include "writers/html_templates.h"
#include "writers/html_writer.h"

namespace {

constexpr std::size_t kNewestEvents = 512;
constexpr std::size_t kNewestMergedRecords = 1024;
constexpr std::size_t kListedMessageLength = 54;

std::string CountText(std::size_t count) { return boost::lexical_cast<std::string>(count); }

std::string ShortListLink(const std::string& link, std::size_t count) {
  return link + "." + CountText(count);
}

std::string EventListLink(const std::string& viewerLink) { return viewerLink + "_list"; }

std::string_view IconOf(const std::string& type) {
  if (type == "Error") return kErrorIcon;
  return type == "Warning" ? kWarningIcon : kInformationIcon;
}

TTable MergedLogTable() {
  const TColumns columns{
      {"MessageTimestamp", "15%"},
      {"LogName", "10%"},
      {"Message", "75%"},
  };
  auto table = ColumnTable("TARVO_LogRecord", columns);
  return table.SetSortProperty("MessageTimestamp").SetTableSortable();
}

}  // namespace

// One of the two lists of a log, and how it points to the other.
struct THtmlWriter::TLogList {
  std::string link;
  const TInstances& records;
  std::string summary;
  std::string otherLink;
  std::string otherText;
};

std::array<THtmlWriter::TLogList, 2> THtmlWriter::GetLogLists(const std::string& link,
                                                              const TLogRecords& records,
                                                              std::size_t count) {
  const std::string shortLink = ShortListLink(link, count);
  const std::string total = CountText(records.all.size());
  return {{
      {link,
       records.all,
       "All records (" + total + ").",
       shortLink,
       "Show the last " + CountText(count)},
      {shortLink,
       records.newest,
       "The newest records (" + CountText(records.newest.size()) + " of " + total + ").",
       link,
       "Show all records"},
  }};
}

void THtmlWriter::WriteListSwitch(const TLogList& list, std::string_view target) {
  page_.Write(kListSwitchBeg,
              list.summary,
              kListSwitchLinkBeg,
              list.otherLink,
              kPageExtension,
              target,
              list.otherText,
              kListSwitchEnd);
}

void THtmlWriter::WriteMergedLogReport(const TReportParameters& report) {
  const TTable table = MergedLogTable();
  const TLogRecords records =
      GetLogRecords(table.GetClass(), table.GetSortProperty(), kNewestMergedRecords);
  const bool found = !records.all.empty();
  if (found) {
    for (const TLogList& list : GetLogLists(report.GetLinkName(), records, kNewestMergedRecords)) {
      BeginPage(list.link, report.GetReportName());
      WriteListSwitch(list, kListSwitchSameFrame);
      WriteTable(table, list.records);
      EndPage();
    }
  }
  WriteNavLink(
      ShortListLink(report.GetLinkName(), kNewestMergedRecords), report.GetReportName(), found);
}

void THtmlWriter::WriteWindowsLogReport(const TReportParameters& report) {
  WriteWholePage("winlog_detail", kDocumentBeg, kEventDetailPage, kDocumentEnd);

  const TLogRecords records =
      GetLogRecords(report.GetClasses().at(0).GetClass(), "RecordID", kNewestEvents);
  const bool found = !records.all.empty();
  for (const TLogList& list : GetLogLists(report.GetLinkName(), records, kNewestEvents)) {
    WriteEventFrames(list.link, found);
    if (found) WriteEventList(report, list);
  }
  WriteNavLink(ShortListLink(report.GetLinkName(), kNewestEvents), report.GetReportName(), found);
}

void THtmlWriter::WriteEventFrames(const std::string& link, bool hasList) {
  OpenReport(GetOutputPath(link));
  page_.Write(kDocumentBeg, kEventFramesBeg);
  if (hasList) {
    page_.Write(kEventListFrameBeg, EventListLink(link), kPageExtension, kEventListFrameEnd);
  }
  page_.Write(kEventFramesEnd);
  CloseReport();
}

void THtmlWriter::WriteEventList(const TReportParameters& report, const TLogList& list) {
  const TTable& table = report.GetClasses().at(0);
  const TCIMClass& recordClass = *container->GetClass(table.GetClass());

  OpenReport(GetOutputPath(EventListLink(list.link)));
  page_.Write(kDocumentBeg, kEventListHeader);
  WriteReportTitle(report.GetReportName());
  WriteListSwitch(list, kListSwitchParentFrame);

  WriteColTableHeader(table.GetTableWidth(), report.GetLinkName(), true);
  WriteTableRowBegin(false);
  WriteHeaderCell(kEventIconWidth, "");
  for (const TColumn& column : table.GetProperties()) WriteTableHeaderLabel(recordClass, column);
  WriteTableRowEnd();
  for (const TCIMInstance* record : list.records) WriteEventRow(record, table.GetProperties());
  WriteTableFooter();

  page_.Write(kDocumentEnd);
  CloseReport();
}

void THtmlWriter::WriteEventRow(const TCIMInstance* record, const TColumns& columns) {
  page_.Write(kTableRowBeg,
              NextRowColour(),
              kEventRowRecord,
              QuoteAttribute(GetPlainValue(record, "RecordID", ",")),
              kEventAttributeEnd,
              '\n');
  page_.Write(kCellBeg, IconOf(GetPlainValue(record, "Type", ",")), kCellEnd, '\n');
  for (const TColumn& column : columns) WriteEventCell(record, column.GetProperty());
  WriteTableRowEnd();
}

// A shortened cell carries its whole text along, for the detail frame.
void THtmlWriter::WriteEventCell(const TCIMInstance* record, const std::string& property) {
  const std::string whole = GetPlainValue(record, property, "\n");
  std::string shown = whole;
  if (property == "Type") shown = GetShortEventType(whole);
  if (property == "Message") shown = TruncString(whole, kListedMessageLength);

  if (shown == whole) {
    page_.Write(kCellBeg);
  } else {
    page_.Write(kEventShortCellBeg, QuoteAttribute(whole), kEventAttributeEnd);
  }
  page_.Write(QuoteString(std::move(shown)), kCellEnd, '\n');
}

std::string THtmlWriter::GetShortEventType(const std::string& type) {
  if (type == "Information") return "Info";
  return type == "Warning" ? "Warn" : type;
}
