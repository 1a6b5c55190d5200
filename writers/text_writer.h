// Writes a report as one file of framed plain-text tables: the output directory's name plus ".txt".
#pragma once

#include <string>
#include <vector>

#include "report/writer.h"
#include "writers/output_file.h"

// The file has neither pages nor navigation, so those operations write nothing. A table takes two
// characters per percent of its width; text that is wider than its cell is cut.
class TTextWriter : public TWriter {
 public:
  void Initialize(const TContainer* inventory, const std::string& output,
                  const std::string& home) override;
  void WriteIndexHeader() override {}
  void WriteIndexLine() override {}
  void WriteIndexCategory(const std::string&) override {}
  void WriteIndexFooter() override;
  void WriteWindowsLogReport(const TReportParameters& report) override;
  void WriteMergedLogReport(const TReportParameters& report) override;
  void OpenReport(const std::string&) override {}
  void CloseReport() override {}
  void WriteReportHeader() override {}
  void WriteReportFooter() override {}
  void WriteReportTitle(const std::string& title) override;
  void WriteNavLink(const std::string&, const std::string&, bool) override {}
  void WriteReportSeparator() override {}
  void WriteTableTitle(const std::string& title, bool isSubTitle) override;
  void WriteColTableHeader(const std::string& width, const std::string& id, bool sortable) override;
  void WriteRowTableHeader(const std::string& width, const std::string& headerCellWidth,
                           const std::string& id) override;
  void WriteTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) override;
  void WriteTableHeaderFooter() override;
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
  // A cell of the current row, with the lines that it has beyond the first.
  struct TCell {
    std::size_t width;
    std::vector<std::string> waiting;
  };

  static int ConvertPercent(const std::string& width);
  std::size_t GetLabelWidth() const;
  std::size_t GetValueWidth(const TColumn& column) const;
  std::size_t GetRowValueWidth() const;
  // What the cell shows of its current values, masked where the column masks.
  std::string GetCellText(const TCIMInstance* instance, const TColumn& column) const;

  void WriteTableTop(const std::string& width);
  void WriteRule(char corner);
  void WritePaddedCell(std::string text, std::size_t width);

  TOutputFile file_;
  int tableWidth_ = 0;
  int labelWidth_ = 0;
  std::vector<TCell> cells_;
};
