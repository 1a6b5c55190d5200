#include "writers/html_writer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "writers/html_templates.h"
#include "zul/exception.h"
#include "zul/os_specific.h"
#include "zul/schema_helper.h"

namespace {

// The one place where text is made safe for a page.
std::string Escape(std::string text, bool inAttribute) {
  if (std::strcspn(text.c_str(), "&<>\"") == text.size()) return text;

  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += inAttribute ? "&quot;" : "\""; break;
      default: escaped += c;
    }
  }
  return escaped;
}

bool HasChanged(const TCIMProperty* property) {
  return property && property->IsPrevValueDifferent();
}

}  // namespace

void THtmlWriter::Initialize(const TContainer* inventory, const std::string& output,
                             const std::string& home) {
  TWriter::Initialize(inventory, output, home);
  navigation_.Open(GetOutputPath("navbar"), kPageExtension);
  WriteFrames();
  CopyResources();
}

void THtmlWriter::WriteFrames() {
  const std::string product =
      QuoteString(FactOrEmpty(TCIMSchemaHelper::GetSystemProductName, container));
  WriteWholePage("index", kDocumentBeg, kIndexPageBeg, product, kIndexPageEnd);
  WriteWholePage("logo", kDocumentBeg, kLogoPageBeg, product, kLogoPageEnd, kDocumentEnd);
}

void THtmlWriter::CopyResources() const {
  const std::string& separator = TOSSpecific::kFileSeparator;
  for (const std::string name : kResourceFiles) {
    try {
      TOSSpecific::FileCopy(homeDir + separator + "data" + separator + name, GetOutputPath(name));
    } catch (const TZULException&) {
      Log(kLogError, "HTML: Failed to copy resource file: " + name);
      throw;
    }
  }
}

void THtmlWriter::WriteIndexHeader() { navigation_.Write(kDocumentBeg, kHtmlIndexHeader); }

void THtmlWriter::WriteIndexLine() { navigation_.Write(kHtmlIndexLine); }

void THtmlWriter::WriteIndexCategory(const std::string& name) {
  navigation_.Write(kHtmlIndexCategoryBeg, QuoteString(name), kHtmlIndexCategoryEnd);
}

void THtmlWriter::WriteIndexFooter() {
  navigation_.Write(kHtmlIndexFooter);
  navigation_.Close();
}

void THtmlWriter::OpenReport(const std::string& path) { page_.Open(path, kPageExtension); }

void THtmlWriter::CloseReport() { page_.Close(); }

void THtmlWriter::WriteReportHeader() { page_.Write(kHtmlHeader); }

void THtmlWriter::WriteReportFooter() { page_.Write(kHtmlFooter); }

void THtmlWriter::WriteReportTitle(const std::string& title) {
  page_.Write(kReporTitleBeg, QuoteString(title), kReporTitleEnd, '\n');
}

void THtmlWriter::WriteNavLink(const std::string& link, const std::string& title, bool isLink) {
  navigation_.Write(kNavBegin);
  if (isLink) navigation_.Write(kNavLinkBegin, link, kPageExtension, kNavLinkMid);
  navigation_.Write(QuoteString(title), isLink ? kNavLinkEnd : "", kNavEnd, '\n');
  navigation_.Flush();
}

void THtmlWriter::WriteReportSeparator() { page_.Write(kLineBreak); }

void THtmlWriter::WriteTableTitle(const std::string& title, bool isSubTitle) {
  page_.Write(
      isSubTitle ? kTableSubTitleBeg : kTableTitleBeg, QuoteString(title), kReporTitleEnd, '\n');
}

void THtmlWriter::WriteColTableHeader(const std::string& width, const std::string& id,
                                      bool sortable) {
  tableKind = TTable::kColTableStyle;
  WriteTableBegin(kColTableHeaderBeg, sortable ? kTableHeaderSort : "", width, id);
}

void THtmlWriter::WriteRowTableHeader(const std::string& width, const std::string& headerCellWidth,
                                      const std::string& id) {
  tableKind = TTable::kRowTableStyle;
  headerCellWidth_ = headerCellWidth;
  WriteTableBegin(kRowTableHeaderBeg, "", width, id);
}

void THtmlWriter::WriteTableBegin(std::string_view begin, std::string_view mark,
                                  const std::string& width, const std::string& id) {
  isFirstColour_ = true;
  page_.Write(
      begin, mark, kTableHeaderWidth, width, kTableHeaderMid, QuoteAttribute(id), kTableHeaderEnd);
}

void THtmlWriter::WriteTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) {
  const bool inRowTable = tableKind == TTable::kRowTableStyle;
  WriteHeaderCell(inRowTable ? headerCellWidth_ : column.GetColumnWidth(),
                  GetTableHeaderLabel(cimClass, column));
}

void THtmlWriter::WriteHeaderCell(std::string_view width, std::string label) {
  page_.Write(kTableHeaderElementBegin,
              width,
              kTableHeaderElementMid,
              QuoteString(std::move(label)),
              kTableHeaderElementEnd,
              '\n');
}

void THtmlWriter::WriteTableRowBegin(bool /*isDataRow*/) {
  page_.Write(kTableRowBeg, NextRowColour(), kTableRowMid, '\n');
}

std::string_view THtmlWriter::NextRowColour() {
  return std::exchange(isFirstColour_, !isFirstColour_) ? kFirstRowColour : kSecondRowColour;
}

void THtmlWriter::WriteTableRowEnd() { page_.Write(kTableRowEnd, '\n'); }

void THtmlWriter::WriteTableFooter() { page_.Write(kTableFooter, '\n'); }

template <typename TTextOf>
void THtmlWriter::WriteValueCell(bool changed, const TTextOf& textOf) {
  page_.Write(kCellBeg, '\n');
  if (changed) {
    page_.Write(kNewValueBeg, textOf(false), kChangedValueEnd, kLineBreak);
    page_.Write(kOldValueBeg, textOf(true), kChangedValueEnd);
  } else {
    page_.Write(textOf(false));
  }
  page_.Write(kCellEnd, '\n');
}

void THtmlWriter::WriteProperty(const TCIMInstance* instance, const TColumn& column) {
  const std::string& name = column.GetProperty();
  TProperties properties =
      GetProperties(instance, name, column.GetAssociationClass(), column.GetAssociationTarget());
  if (properties.empty() && !column.GetSecondaryAssociationTarget().empty()) {
    properties = GetProperties(instance, name, "", column.GetSecondaryAssociationTarget());
  }

  const std::string separator = GetSeparatorString(column.GetArrayValueSeparator());
  WriteValueCell(std::ranges::any_of(properties, HasChanged), [&](bool previous) {
    std::string text = Mask(
        column, properties, previous, GetValuesFromProperties(properties, separator, previous));
    if (column.IsMonospaced()) text.insert(0, kMonospacedBeg).append(kMonospacedEnd);
    return text;
  });
}

void THtmlWriter::WriteNumericSensorValue(const TCIMInstance* sensor, const TColumn& /*column*/) {
  const TCIMProperty* reading = sensor->FindProperty("CurrentReading");
  const TCIMProperty* modifier = sensor->FindProperty("UnitModifier");
  const bool isComplete = reading && modifier;
  WriteValueCell(isComplete && (HasChanged(reading) || HasChanged(modifier)), [&](bool previous) {
    return isComplete ? GetNumericSensorValue(sensor, previous) : "";
  });
}

void THtmlWriter::WriteRowTableHeaderElement(const TCIMPropertyDecl& declaration) {
  WriteHeaderCell(headerCellWidth_, GetDisplayName(&declaration));
}

void THtmlWriter::WriteRowTablePropertyElement(const TCIMInstance* instance,
                                               const TCIMProperty* property) {
  page_.Write(kCellBeg, GetPropertyValue(instance, property->GetName(), ","), kCellEnd, '\n');
}

std::string THtmlWriter::GetSeparatorString(TColumn::ArrayValueSeparator separator) const {
  return std::string(SelectSeparator(separator, kLineBreak));
}

std::string THtmlWriter::QuoteString(std::string text) const {
  return Escape(std::move(text), false);
}

std::string THtmlWriter::QuoteAttribute(std::string text) { return Escape(std::move(text), true); }
