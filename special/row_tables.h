// The row tables that the procedural reports are made of, each showing one instance.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "report/writer.h"

// Tables of one section share their layout, and so repeat their id.
struct TRowTableLayout {
  std::string width;
  std::string labelWidth;
  std::string id;
};

using TRowFilter = std::function<bool(const TCIMProperty&)>;

// A table of the given rows; `labelClass` supplies their labels.
void WriteFixedRowTable(TWriter& writer, const TRowTableLayout& layout, const TCIMClass& labelClass,
                        const TCIMInstance* instance, const TColumns& rows);

// A table of every property of the instance that passes `isShown`, and then of `extraRows`.
void WriteAllPropertiesTable(TWriter& writer, const TRowTableLayout& layout,
                             const TCIMInstance* instance, const TRowFilter& isShown = nullptr,
                             const TColumns& extraRows = {});

// Whether the property has a value and none of the excluded names.
bool HasValueAndIsNoneOf(const TCIMProperty& property,
                         std::initializer_list<std::string_view> excluded);
