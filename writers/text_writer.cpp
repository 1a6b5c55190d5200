#include "writers/text_writer.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kTitleRuleWidth = 202;
constexpr std::string_view kRowBegin = "| ";
constexpr std::string_view kCellEnd = " |";
constexpr const char* kLineBreak = " \v ";

// A column of "0%" or "1%" means "as narrow as may be", which would leave no room at all here.
std::size_t UsableWidth(int characters) {
  constexpr std::size_t kNarrowColumnWidth = 12;
  return characters < 1 ? kNarrowColumnWidth : static_cast<std::size_t>(characters);
}

}  // namespace

void TTextWriter::Initialize(const TContainer* inventory, const std::string& output,
                             const std::string& home) {
  TWriter::Initialize(inventory, output, home);
  file_.Open(outputDir + ".txt");
}

void TTextWriter::WriteIndexFooter() { file_.Close(); }

void TTextWriter::WriteWindowsLogReport(const TReportParameters& report) {
  WriteGenericReport(report);
}

void TTextWriter::WriteMergedLogReport(const TReportParameters& report) {
  WriteGenericReport(report);
}

void TTextWriter::WriteReportTitle(const std::string& title) {
  file_.Write("\n\n ", title, '\n', std::string(kTitleRuleWidth, '='), "\n\n");
}

void TTextWriter::WriteTableTitle(const std::string& title, bool /*isSubTitle*/) {
  file_.Write("  ", title, '\n');
}

void TTextWriter::WriteColTableHeader(const std::string& width, const std::string& /*id*/,
                                      bool /*sortable*/) {
  WriteTableTop(width);
}

void TTextWriter::WriteRowTableHeader(const std::string& width, const std::string& headerCellWidth,
                                      const std::string& /*id*/) {
  tableKind = TTable::kRowTableStyle;
  WriteTableTop(width);
  labelWidth_ = tableWidth_ * ConvertPercent(headerCellWidth) / 100;
}

void TTextWriter::WriteTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) {
  const bool inRowTable = tableKind == TTable::kRowTableStyle;
  const std::size_t width = inRowTable ? GetLabelWidth() : GetValueWidth(column);
  WritePaddedCell(GetTableHeaderLabel(cimClass, column), width);
  if (inRowTable) cells_.push_back({width, {}});
}

void TTextWriter::WriteTableHeaderFooter() { WriteRule('|'); }

void TTextWriter::WriteTableRowBegin(bool /*isDataRow*/) {
  file_.Write(kRowBegin);
  cells_.clear();
}

void TTextWriter::WriteTableRowEnd() {
  file_.Write('\n');
  std::size_t lines = 0;
  for (const TCell& cell : cells_) lines = std::max(lines, cell.waiting.size());
  for (std::size_t line = 0; line < lines; ++line) {
    file_.Write(kRowBegin);
    for (const TCell& cell : cells_) {
      WritePaddedCell(line < cell.waiting.size() ? cell.waiting[line] : "", cell.width);
    }
    file_.Write('\n');
  }
}

void TTextWriter::WriteTableFooter() {
  tableKind = TTable::kColTableStyle;
  WriteRule('+');
  file_.Write('\n');
}

void TTextWriter::WriteProperty(const TCIMInstance* instance, const TColumn& column) {
  const std::size_t width = GetValueWidth(column);
  const auto lines = TrimString(GetCellText(instance, column), width);
  file_.Write(lines.front(), kCellEnd);
  cells_.push_back({width, {lines.begin() + 1, lines.end()}});
}

void TTextWriter::WriteNumericSensorValue(const TCIMInstance* sensor, const TColumn& column) {
  const std::size_t width = GetValueWidth(column);
  WritePaddedCell(GetNumericSensorValue(sensor, false), width);
  cells_.push_back({width, {}});
}

void TTextWriter::WriteRowTableHeaderElement(const TCIMPropertyDecl& declaration) {
  WritePaddedCell(GetDisplayName(&declaration), GetLabelWidth());
}

void TTextWriter::WriteRowTablePropertyElement(const TCIMInstance* instance,
                                               const TCIMProperty* property) {
  WritePaddedCell(GetPropertyValue(instance, property->GetName(), ","), GetRowValueWidth());
}

std::string TTextWriter::GetSeparatorString(TColumn::ArrayValueSeparator separator) const {
  return std::string(SelectSeparator(separator, kLineBreak));
}

std::string TTextWriter::QuoteString(std::string text) const { return text; }

int TTextWriter::ConvertPercent(const std::string& width) {
  return static_cast<int>(std::strtol(width.c_str(), nullptr, 10));
}

std::size_t TTextWriter::GetLabelWidth() const { return UsableWidth(labelWidth_); }

std::size_t TTextWriter::GetValueWidth(const TColumn& column) const {
  if (tableKind == TTable::kRowTableStyle) return GetRowValueWidth();
  return UsableWidth(tableWidth_ * ConvertPercent(column.GetColumnWidth()) / 100 - 2);
}

std::size_t TTextWriter::GetRowValueWidth() const {
  return UsableWidth(tableWidth_ - labelWidth_ - 4);
}

std::string TTextWriter::GetCellText(const TCIMInstance* instance, const TColumn& column) const {
  const std::string& name = column.GetProperty();
  if (column.GetAssociationTarget().empty()) {
    const TCIMProperty* own = instance->FindProperty(name);
    const std::string separator = GetSeparatorString(column.GetArrayValueSeparator());
    return Mask(column, {&own, 1}, false, GetValueFromProperty(own, separator, false));
  }
  TProperties associates =
      GetProperties(instance, name, column.GetAssociationClass(), column.GetAssociationTarget());
  std::string text = GetPropertyValueFromAssociation(associates, kLineBreak);
  const std::string& fallback = column.GetSecondaryAssociationTarget();
  if (text.empty() && !fallback.empty()) {
    associates = GetProperties(instance, name, "", fallback);
    text = GetPropertyValueFromAssociation(associates, kLineBreak);
  }
  return Mask(column, associates, false, std::move(text));
}

void TTextWriter::WriteTableTop(const std::string& width) {
  tableWidth_ = 2 * ConvertPercent(width);
  WriteRule('+');
}

void TTextWriter::WriteRule(char corner) {
  file_.Write(corner, std::string(static_cast<std::size_t>(tableWidth_), '-'), corner, '\n');
}

void TTextWriter::WritePaddedCell(std::string text, std::size_t width) {
  file_.Write(PadString(std::move(text), width), kCellEnd);
}
