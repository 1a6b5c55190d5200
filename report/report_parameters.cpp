#include "report/report_parameters.h"

TColumn& TColumn::SetColumnWidth(std::string width) {
  columnWidth_ = std::move(width);
  return *this;
}

TColumn& TColumn::SetAssociationClass(std::string associationClass) {
  associationClass_ = std::move(associationClass);
  return *this;
}

TColumn& TColumn::SetSecondaryAssociationTarget(std::string target) {
  secondaryTarget_ = std::move(target);
  return *this;
}

TColumn& TColumn::SetArrayValueSeparator(ArrayValueSeparator separator) {
  separator_ = separator;
  return *this;
}

TColumn& TColumn::SetMonospaced() {
  monospaced_ = true;
  return *this;
}

TColumn& TColumn::SetMasked() {
  masked_ = true;
  return *this;
}

TTable& TTable::SetClass(std::string className) {
  className_ = std::move(className);
  return *this;
}

TTable& TTable::SetTitle(std::string title) {
  title_ = std::move(title);
  hasTitle_ = true;
  return *this;
}

TTable& TTable::EnableSubTitle() {
  subTitle_ = true;
  return *this;
}

TTable& TTable::SetTableWidth(std::string width) {
  tableWidth_ = std::move(width);
  return *this;
}

TTable& TTable::SetReportStyle(ReportStyle style) {
  style_ = style;
  return *this;
}

TTable& TTable::SetRowReportHeaderWidth(std::string width) {
  rowHeaderWidth_ = std::move(width);
  return *this;
}

TTable& TTable::SetProperties(TColumns properties) {
  properties_ = std::move(properties);
  return *this;
}

TTable& TTable::SetUniqueIdProperty(std::string property) {
  uniqueIdProperty_ = std::move(property);
  return *this;
}

TTable& TTable::SetAssociatedClass() {
  associatedClass_ = true;
  return *this;
}

TTable& TTable::SetAssociatorsFilter(const std::string& assocClass, const std::string& resultClass,
                                     const std::string& role, const std::string& resultRole) {
  assocClass_ = assocClass;
  resultClass_ = resultClass;
  role_ = role;
  resultRole_ = resultRole;
  return *this;
}

TTable& TTable::SetSortProperty(std::string property) {
  sortProperty_ = std::move(property);
  return *this;
}

TTable& TTable::SetDescendingSort() {
  ascending_ = false;
  return *this;
}

TTable& TTable::SetTableSortable() {
  sortable_ = true;
  return *this;
}

TTable& TTable::SetTrailingSeparator() {
  trailingSeparator_ = true;
  return *this;
}

TTable& TTable::SetAssociatedClasses(TTables nestedTables) {
  associatedClasses_ = std::move(nestedTables);
  return *this;
}

TReportParameters& TReportParameters::SetShowReportTitle(bool show) {
  showReportTitle_ = show;
  return *this;
}

TReportParameters& TReportParameters::SetLinkName(std::string linkName) {
  linkName_ = std::move(linkName);
  return *this;
}

TReportParameters& TReportParameters::SetReportName(std::string reportName) {
  reportName_ = std::move(reportName);
  return *this;
}

TReportParameters& TReportParameters::SetClasses(TTables tables) {
  classes_ = std::move(tables);
  return *this;
}
