#include "report/tables.h"

TReportParameters Report(std::string linkName, std::string reportName, TTables tables) {
  return TReportParameters()
      .SetLinkName(std::move(linkName))
      .SetReportName(std::move(reportName))
      .SetClasses(std::move(tables));
}

TTable ColumnTable(std::string className, TColumns columns) {
  return TTable().SetClass(std::move(className)).SetProperties(std::move(columns));
}

TTable RowTable(std::string className, std::string labelWidth, TColumns rows) {
  return ColumnTable(std::move(className), std::move(rows))
      .SetReportStyle(TTable::kRowTableStyle)
      .SetRowReportHeaderWidth(std::move(labelWidth));
}

TTable Nest(TTable outer, TTable nested) {
  nested.SetAssociatorsFilter("", nested.GetClass(), "", "");
  return outer.SetAssociatedClass().SetAssociatedClasses({nested});
}

TColumn Row(std::string property) { return {std::move(property), "0%"}; }

TColumns Rows(std::initializer_list<const char*> properties) {
  TColumns rows;
  for (const char* property : properties) rows.push_back(Row(property));
  return rows;
}

TColumn RowFrom(std::string target, std::string property, std::string label) {
  return {std::move(property), "", std::move(target), std::move(label)};
}

TColumns RowsFrom(const std::string& target, std::initializer_list<const char*> properties) {
  TColumns rows;
  for (const char* property : properties) rows.push_back(RowFrom(target, property));
  return rows;
}

TColumns Join(std::initializer_list<TColumns> groups) {
  TColumns joined;
  for (const TColumns& group : groups) joined.insert(joined.end(), group.begin(), group.end());
  return joined;
}

TColumns OnlyIf(bool condition, TColumns columns) {
  return condition ? std::move(columns) : TColumns();
}
