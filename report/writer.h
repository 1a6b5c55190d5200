// The abstract writer: the operations that a format implements, and the engine and procedural
// reports that are written in terms of them.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/host_access.h"
#include "report/report_parameters.h"

class TReportParametersBuilder;

// Titles, labels and ids are handed to a writer as plain text. The writer quotes them, once.
// A writer serves one request, and reports a failed file by TZULException.
class TWriter {
 public:
  class InstanceSorter;

  virtual ~TWriter() = default;

  // ---- What a format implements ----

  // The first call. An override calls this one, which stores the arguments.
  virtual void Initialize(const TContainer* inventory, const std::string& output,
                          const std::string& home) = 0;
  virtual void WriteIndexHeader() = 0;
  virtual void WriteIndexLine() = 0;
  virtual void WriteIndexCategory(const std::string& name) = 0;
  // The last call: it closes what Initialize opened.
  virtual void WriteIndexFooter() = 0;
  virtual void WriteWindowsLogReport(const TReportParameters& report) = 0;
  virtual void WriteMergedLogReport(const TReportParameters& report) = 0;
  // `path` lacks the format's extension.
  virtual void OpenReport(const std::string& path) = 0;
  virtual void CloseReport() = 0;
  virtual void WriteReportHeader() = 0;
  virtual void WriteReportFooter() = 0;
  virtual void WriteReportTitle(const std::string& title) = 0;
  // `link` is not quoted: it must be harmless as a file name and as a URL.
  virtual void WriteNavLink(const std::string& link, const std::string& title, bool isLink) = 0;
  virtual void WriteReportSeparator() = 0;
  virtual void WriteTableTitle(const std::string& title, bool isSubTitle) = 0;
  virtual void WriteColTableHeader(const std::string& width, const std::string& id,
                                   bool sortable) = 0;
  virtual void WriteRowTableHeader(const std::string& width, const std::string& headerCellWidth,
                                   const std::string& id) = 0;
  virtual void WriteTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) = 0;
  // Follows the label row of a column table.
  virtual void WriteTableHeaderFooter() = 0;
  virtual void WriteTableRowBegin(bool isDataRow) = 0;
  virtual void WriteTableRowEnd() = 0;
  virtual void WriteTableFooter() = 0;
  virtual void WriteProperty(const TCIMInstance* instance, const TColumn& column) = 0;
  virtual void WriteNumericSensorValue(const TCIMInstance* sensor, const TColumn& column) = 0;
  // The label and the value of a row that no definition names.
  virtual void WriteRowTableHeaderElement(const TCIMPropertyDecl& declaration) = 0;
  virtual void WriteRowTablePropertyElement(const TCIMInstance* instance,
                                            const TCIMProperty* property) = 0;
  virtual std::string GetSeparatorString(TColumn::ArrayValueSeparator separator) const = 0;
  virtual std::string QuoteString(std::string text) const = 0;

  // ---- The engine: pages and tables (writer.cpp) ----

  // The page and then its navigation entry, a link when any table had instances.
  void WriteGenericReport(const TReportParameters& report);

  // None for an absent class. A failed sort is logged and leaves the container's order.
  TInstances GetInstances(const TTable& table) const;

  // Writes the instances, at least one, in the order given.
  void WriteTable(const TTable& table, const TInstances& instances);
  // Without instances it writes nothing, not even the title, and returns false.
  bool WriteTableIfAny(const TTable& table, const TInstances& instances);

  void BeginPage(const std::string& link, const std::string& title, bool showTitle = true);
  void EndPage();
  // The body of a column table: the label row from `cimClass`, then a row per instance.
  // `writeCell`, when given, takes the place of WriteProperty.
  using TCellWriter = std::function<void(const TCIMInstance*, const TColumn&)>;
  void WriteColumnRows(const TCIMClass& cimClass, const TInstances& instances,
                       const TColumns& columns, const TCellWriter& writeCell = nullptr);
  // The body of a row table; `cimClass` supplies the labels.
  void WriteLabelledRows(const TCIMClass& cimClass, const TCIMInstance* instance,
                         const TColumns& rows);

  // ---- The engine: values (writer_values.cpp) ----

  // The current value, not quoted; "" when the property is missing or unreadable.
  static std::string GetPlainValue(const TCIMInstance* instance, const std::string& name,
                                   const std::string& separator);

  // True for a missing property, a null value or an empty text.
  static bool IsPropertyNull(const TCIMInstance* instance, const std::string& name);

  // ---- The procedural reports (special/) ----

  void WriteKestrixReport();
  void WriteKestrixLogsReport();
  void WriteLSIReport();
  void WriteLSIIDEReport();
  void WriteDriveHealthReport();
  void WriteEnvironmentals(const TReportParametersBuilder& builder);
  // Complete, but not part of the driver's sequence.
  void WriteOMZRegisterReport();
  void WriteLinuxLogReport();
  void WriteMergedDevicesReport();

 protected:
  // An entry is null where an instance lacks the property.
  using TProperties = std::vector<const TCIMProperty*>;

  struct TLogRecords {
    TInstances all;
    TInstances newest;
  };

  std::string GetOutputPath(const std::string& name) const;

  // A class's instances sorted on `key`, and the `count` of them with the highest keys, in the same
  // order. A failed sort is logged; the records keep their order then and the last count as newest.
  TLogRecords GetLogRecords(const std::string& className, const std::string& key,
                            std::size_t count) const;

  // Plain text, as the operations above take it.
  static std::string GetUniqueId(const TCIMInstance* instance, const std::string& property);
  std::string GetTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) const;
  static std::string GetDisplayName(const TCIMPropertyDecl* declaration);

  // The instance's own property when both classes are empty, else that of each associate. A failure
  // of the association is logged and gives none.
  static TProperties GetProperties(const TCIMInstance* instance, const std::string& name,
                                   const std::string& assocClass, const std::string& resultClass);

  // Quoted text: each value has passed QuoteString, the separators have not. A missing or
  // unreadable value gives "".
  std::string GetPropertyValue(const TCIMInstance* instance, const std::string& name,
                               const std::string& separator) const;
  std::string GetValueFromProperty(const TCIMProperty* property, const std::string& separator,
                                   bool previous) const;
  std::string GetValuesFromProperties(const TProperties& properties, const std::string& separator,
                                      bool previous) const;
  // The texts of the associates' properties, as GetProperties collects them. `separator` stands
  // between the associates; an array's elements are joined by a blank.
  std::string GetPropertyValueFromAssociation(const TProperties& associates,
                                              const std::string& separator) const;

  // `CurrentReading` times ten to the `UnitModifier`. Logs and gives "N/A" when that is no number.
  static std::string GetNumericSensorValue(const TCIMInstance* sensor, bool previous);

  // What the column shows for the `text` of a cell: a masked column hides it where one of the
  // values shown (the current ones, or the previous ones) holds an element that is not empty.
  static std::string Mask(const TColumn& column, std::span<const TCIMProperty* const> shown,
                          bool previous, std::string text);

  // The separators that the formats share, and `lineBreak` for the one in which they differ.
  static std::string_view SelectSeparator(TColumn::ArrayValueSeparator separator,
                                          std::string_view lineBreak);

  // Without line feeds and tabs, cut or filled with blanks to the width.
  static std::string PadString(std::string text, std::size_t width);
  // The lines of a cell, at least one, each padded. A vertical tab, and a blank right after it,
  // end a line; nothing after them makes no further line.
  static std::vector<std::string> TrimString(std::string text, std::size_t width);
  // The first `length` characters, and "..." when there were more.
  static std::string TruncString(const std::string& text, std::size_t length);

  const TContainer* container = nullptr;
  std::string outputDir;
  std::string homeDir;
  TTable::ReportStyle tableKind = TTable::kColTableStyle;

 private:
  void WriteColumnTable(const TTable& table, const TInstances& instances);
  void WriteRowTable(const TTable& table, const TCIMInstance* instance);
  void WriteNestedTables(const TTable& table, const TCIMInstance* instance);

  // Unlike the builder's OS type, this ignores the vendor, and it logs only what is missing.
  bool IsLinux() const;
};
