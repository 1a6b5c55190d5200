// The engine's texts: ids, labels and values, and their fitting into cells.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "report/writer.h"
#include "zul/exception.h"

namespace {

template <typename TItem, typename TTextOf>
std::string JoinTexts(const std::vector<TItem>& items, const std::string& separator,
                      const TTextOf& textOf) {
  if (items.empty()) return "";
  std::string joined = textOf(items.front());
  for (auto item = items.begin() + 1; item != items.end(); ++item) {
    joined += separator;
    joined += textOf(*item);
  }
  return joined;
}

// Whatever the column's separator, every element of an array is followed by a blank.
std::string GetDateTime(const TCIMValue& value, const TCIMPropertyDecl& declaration) {
  const bool dateOnly = declaration.FindQualifier("NOTIMEPRECISION") != nullptr;
  const auto textOf = [dateOnly](const TCIMValue& element) {
    auto moment = static_cast<TCIMDateTime>(element);
    moment.SetPrecision(dateOnly);
    return moment.ToUIString();
  };
  if (!value.IsArray()) return textOf(value);

  std::string text;
  for (const TCIMValue& element : value.GetElements()) text += textOf(element) + ' ';
  return text;
}

template <typename TQuote>
std::string FormatValue(const TCIMProperty* property, const std::string& separator, bool previous,
                        const TQuote& quote) {
  if (!property) return "";
  try {
    const TCIMValue& value = previous ? property->GetPrevValue() : property->GetValue();
    if (value.IsNull()) return "";
    if (value.GetType() == kCIMTypeDateTime) return GetDateTime(value, property->GetDeclaration());
    if (!value.IsArray()) return quote(previous ? property->PrevToString() : property->ToString());
    return JoinTexts(
        previous ? property->PrevToStringVector() : property->ToStringVector(), separator, quote);
  } catch (const TZULException&) {
    return "";
  }
}

// Fifteen digits are all that a double holds for certain; more would show binary noise.
std::string FormatReading(double reading) {
  if (!std::isfinite(reading)) throw std::range_error("the reading is beyond all numbers");
  std::array<char, 32> text{};
  const auto result = std::to_chars(
      text.data(), text.data() + text.size(), reading, std::chars_format::general, 15);
  return {text.data(), result.ptr};
}

void DropLineFeedsAndTabs(std::string& text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\t'; });
}

}  // namespace

std::string TWriter::GetUniqueId(const TCIMInstance* instance, const std::string& property) {
  const std::string& className = instance->GetClass()->GetName();
  const TCIMProperty* id = property.empty() ? nullptr : instance->FindProperty(property);
  return id ? className + "_" + id->ToString() : className;
}

std::string TWriter::GetTableHeaderLabel(const TCIMClass& cimClass, const TColumn& column) const {
  if (!column.GetLabelOverride().empty()) return column.GetLabelOverride();

  const std::string& target = column.GetAssociationTarget();
  const TCIMClass* owner = target.empty() ? &cimClass : container->FindClass(target);
  const TCIMPropertyDecl* declaration =
      owner ? owner->FindPropertyDecl(column.GetProperty()) : nullptr;
  return declaration ? GetDisplayName(declaration) : column.GetProperty();
}

std::string TWriter::GetDisplayName(const TCIMPropertyDecl* declaration) {
  if (!declaration) return "Value";
  const TCIMQualifier* displayName = declaration->FindQualifier("DisplayName");
  return displayName ? displayName->GetValue().ToString() : declaration->GetName();
}

TWriter::TProperties TWriter::GetProperties(const TCIMInstance* instance, const std::string& name,
                                            const std::string& assocClass,
                                            const std::string& resultClass) {
  if (assocClass.empty() && resultClass.empty()) return {instance->FindProperty(name)};

  TProperties properties;
  try {
    for (const TCIMInstance* associate : instance->Associators(assocClass, resultClass, "", "")) {
      properties.push_back(associate->FindProperty(name));
    }
  } catch (const TZULException& failure) {
    Log(kLogError, std::string("Error navigation association: ") + failure.what());
  }
  return properties;
}

std::string TWriter::GetPlainValue(const TCIMInstance* instance, const std::string& name,
                                   const std::string& separator) {
  return FormatValue(instance->FindProperty(name), separator, false, std::identity());
}

std::string TWriter::GetPropertyValue(const TCIMInstance* instance, const std::string& name,
                                      const std::string& separator) const {
  return GetValueFromProperty(instance->FindProperty(name), separator, false);
}

std::string TWriter::GetValueFromProperty(const TCIMProperty* property,
                                          const std::string& separator, bool previous) const {
  return FormatValue(property, separator, previous, [this](std::string text) {
    return QuoteString(std::move(text));
  });
}

std::string TWriter::GetValuesFromProperties(const TProperties& properties,
                                             const std::string& separator, bool previous) const {
  return JoinTexts(properties, separator, [&](const TCIMProperty* property) {
    return GetValueFromProperty(property, separator, previous);
  });
}

std::string TWriter::GetPropertyValueFromAssociation(const TProperties& associates,
                                                     const std::string& separator) const {
  return JoinTexts(associates, separator, [this](const TCIMProperty* property) {
    return GetValueFromProperty(property, " ", false);
  });
}

bool TWriter::IsPropertyNull(const TCIMInstance* instance, const std::string& name) {
  const TCIMProperty* property = instance->FindProperty(name);
  if (!property) return true;
  const TCIMValue& value = property->GetValue();
  return value.GetType() == kCIMTypeString ? value.ToString().empty() : value.IsNull();
}

std::string TWriter::GetNumericSensorValue(const TCIMInstance* sensor, bool previous) {
  const auto read = [&](const std::string& name) {
    const TCIMProperty& property = sensor->GetProperty(name);
    const TCIMValue& value = previous ? property.GetPrevValue() : property.GetValue();
    return static_cast<double>(static_cast<std::int64_t>(value));
  };
  try {
    const double reading = read("CurrentReading");
    const double modifier = read("UnitModifier");
    const double power = std::pow(10.0, std::abs(modifier));
    return FormatReading(reading * (modifier < 0 ? 1.0 / power : power));
  } catch (const std::exception&) {
    Log(kLogError, "Report: Error calculating numeric sensor value.");
    return "N/A";
  }
}

std::string TWriter::Mask(const TColumn& column, std::span<const TCIMProperty* const> shown,
                          bool previous, std::string text) {
  const auto holdsText = [previous](const TCIMProperty* property) {
    if (!property) return false;
    const TCIMValue& value = previous ? property->GetPrevValue() : property->GetValue();
    return std::ranges::any_of(
        value.GetElements(), [](const TCIMValue& element) { return !element.ToString().empty(); });
  };
  const bool hidden = column.IsMasked() && !text.empty() && std::ranges::any_of(shown, holdsText);
  if (hidden) return "********";
  return text;
}

std::string_view TWriter::SelectSeparator(TColumn::ArrayValueSeparator separator,
                                          std::string_view lineBreak) {
  switch (separator) {
    case TColumn::kLineBreakSeparator: return lineBreak;
    case TColumn::kCommaSeparator: return ", ";
    case TColumn::kDashSeparator: return "-";
    case TColumn::kSpaceSeparator: break;
  }
  return " ";
}

std::string TWriter::PadString(std::string text, std::size_t width) {
  DropLineFeedsAndTabs(text);
  text.resize(width, ' ');
  return text;
}

std::vector<std::string> TWriter::TrimString(std::string text, std::size_t width) {
  DropLineFeedsAndTabs(text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  do {
    const std::size_t end = std::min(text.find('\v', start), text.size());
    std::string line = text.substr(start, end - start);
    // Only the last of several lines keeps its leading blanks; readers may rely on the layout.
    if (lines.empty() || end < text.size()) line.erase(0, line.find_first_not_of(' '));
    line.resize(width, ' ');
    lines.push_back(std::move(line));
    // The writer's own line break is " \v "; after any other vertical tab, only a blank goes.
    start = end + 1;
    if (start < text.size() && text[start] == ' ') ++start;
  } while (start < text.size());
  return lines;
}

std::string TWriter::TruncString(const std::string& text, std::size_t length) {
  return text.size() > length ? text.substr(0, length) + "..." : text;
}
