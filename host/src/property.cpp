#include "zul/property.h"

#include <algorithm>

const TCIMQualifier* TCIMPropertyDecl::FindQualifier(const std::string& name) const {
  const auto found = std::ranges::find(qualifiers_, name, &TCIMQualifier::GetName);
  return found == qualifiers_.end() ? nullptr : &*found;
}

void TCIMProperty::SetValue(TCIMValue value) {
  const bool asText =
      declaration_->GetType() == kCIMTypeString && value.GetType() == kCIMTypeInteger;
  value_ = asText ? TCIMValue(value.ToString()) : std::move(value);
}

void TCIMProperty::SetPrevValue(TCIMValue value) {
  previous_ = std::make_unique<TCIMValue>(std::move(value));
}
