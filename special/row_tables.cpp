#include "special/row_tables.h"

#include <algorithm>

void WriteFixedRowTable(TWriter& writer, const TRowTableLayout& layout, const TCIMClass& labelClass,
                        const TCIMInstance* instance, const TColumns& rows) {
  writer.WriteRowTableHeader(layout.width, layout.labelWidth, layout.id);
  writer.WriteLabelledRows(labelClass, instance, rows);
  writer.WriteTableFooter();
}

void WriteAllPropertiesTable(TWriter& writer, const TRowTableLayout& layout,
                             const TCIMInstance* instance, const TRowFilter& isShown,
                             const TColumns& extraRows) {
  writer.WriteRowTableHeader(layout.width, layout.labelWidth, layout.id);
  for (const TCIMProperty* property : instance->EnumerateProperties()) {
    if (isShown && !isShown(*property)) continue;
    writer.WriteTableRowBegin(true);
    writer.WriteRowTableHeaderElement(property->GetDeclaration());
    writer.WriteRowTablePropertyElement(instance, property);
    writer.WriteTableRowEnd();
  }
  writer.WriteLabelledRows(*instance->GetClass(), instance, extraRows);
  writer.WriteTableFooter();
}

bool HasValueAndIsNoneOf(const TCIMProperty& property,
                         std::initializer_list<std::string_view> excluded) {
  return std::ranges::find(excluded, property.GetName()) == excluded.end() &&
         !property.GetValue().IsNull();
}
