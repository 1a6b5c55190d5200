// Writes a report as a site of framed HTML pages into the output directory, which must exist.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "report/writer.h"
#include "writers/output_file.h"

class THtmlWriter : public TWriter {
 public:
  void Initialize(const TContainer* inventory, const std::string& output,
                  const std::string& home) override;
  void WriteIndexHeader() override;
  void WriteIndexLine() override;
  void WriteIndexCategory(const std::string& name) override;
  void WriteIndexFooter() override;
  void WriteWindowsLogReport(const TReportParameters& report) override;
  void WriteMergedLogReport(const TReportParameters& report) override;
  void OpenReport(const std::string& path) override;
  void CloseReport() override;
  void WriteReportHeader() override;
  void WriteReportFooter() override;
  void WriteReportTitle(const std::string& title) override;
  void WriteNavLink(const std::string& link, const std::string& title, bool isLink) override;
  void WriteReportSeparator() override;
  void WriteTableTitle(const std::string& title, bool isSubTitle) override;
  void WriteColTableHeader(const std::string& width, const std::string& id, bool sortable) override;
  void WriteRowTableHeader(const std::string& width, const std::string& headerCellWidth,
                           const std::string& id) override;
  void WriteTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) override;
  void WriteTableHeaderFooter() override {}
  void WriteTableRowBegin(bool isDataRow) override;
  void WriteTableRowEnd() override;
  void WriteTableFooter() override;
  void WriteProperty(const TCIMInstance* instance, const TColumn& column) override;
  void WriteNumericSensorValue(const TCIMInstance* sensor, const TColumn& column) override;
  void WriteRowTableHeaderElement(const TCIMPropertyDecl& declaration) override;
  void WriteRowTablePropertyElement(const TCIMInstance* instance,
                                    const TCIMProperty* property) override;
  std::string GetSeparatorString(TColumn::ArrayValueSeparator separator) const override;
  std::string QuoteString(std::string text) const override;

 private:
  // html_writer.cpp
  template <typename... TPieces>
  void WriteWholePage(const std::string& link, const TPieces&... pieces) {
    OpenReport(GetOutputPath(link));
    page_.Write(pieces...);
    CloseReport();
  }
  void WriteFrames();
  void CopyResources() const;
  void WriteTableBegin(std::string_view begin, std::string_view mark, const std::string& width,
                       const std::string& id);
  void WriteHeaderCell(std::string_view width, std::string label);
  std::string_view NextRowColour();
  // `textOf(previous)` gives the quoted text of the current or the previous value.
  template <typename TTextOf>
  void WriteValueCell(bool changed, const TTextOf& textOf);
  static std::string QuoteAttribute(std::string text);

  // html_log_pages.cpp
  struct TLogList;
  static std::array<TLogList, 2> GetLogLists(const std::string& link, const TLogRecords& records,
                                             std::size_t count);
  void WriteListSwitch(const TLogList& list, std::string_view target);
  void WriteEventFrames(const std::string& link, bool hasList);
  void WriteEventList(const TReportParameters& report, const TLogList& list);
  void WriteEventRow(const TCIMInstance* record, const TColumns& columns);
  void WriteEventCell(const TCIMInstance* record, const std::string& property);
  static std::string GetShortEventType(const std::string& type);

  TOutputFile navigation_;
  TOutputFile page_;
  bool isFirstColour_ = true;
  std::string headerCellWidth_;
};
