// Properties: what a class declares about one, and what an instance holds in it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "zul/value.h"

// A named remark on a declaration, such as its "DisplayName".
class TCIMQualifier {
 public:
  TCIMQualifier(std::string name, TCIMValue value)
      : name_(std::move(name)), value_(std::move(value)) {}

  const std::string& GetName() const { return name_; }
  const TCIMValue& GetValue() const { return value_; }

 private:
  std::string name_;
  TCIMValue value_;
};

class TCIMPropertyDecl {
 public:
  TCIMPropertyDecl(std::string name, TCIMType type, std::vector<TCIMQualifier> qualifiers = {})
      : name_(std::move(name)), type_(type), qualifiers_(std::move(qualifiers)) {}

  const std::string& GetName() const { return name_; }
  TCIMType GetType() const { return type_; }
  const TCIMQualifier* FindQualifier(const std::string& name) const;

  // The place among the declarations of its class, inherited ones first.
  std::size_t GetPosition() const { return position_; }

 private:
  friend class TCIMClass;

  std::string name_;
  TCIMType type_;
  std::vector<TCIMQualifier> qualifiers_;
  std::size_t position_ = 0;
};

// A current value and, where an earlier collection recorded one, a previous value. Without that
// record the current value is also the previous one, whatever it is set to.
class TCIMProperty {
 public:
  TCIMProperty(const TCIMPropertyDecl& declaration, TCIMValue value)
      : declaration_(&declaration), value_(std::move(value)) {}

  const TCIMPropertyDecl& GetDeclaration() const { return *declaration_; }
  const std::string& GetName() const { return declaration_->GetName(); }

  const TCIMValue& GetValue() const { return value_; }
  const TCIMValue& GetPrevValue() const { return previous_ ? *previous_ : value_; }
  bool IsPrevValueDifferent() const { return previous_ && *previous_ != value_; }

  // A string property takes a number as its text. Not for references: associations are indexed
  // once.
  void SetValue(TCIMValue value);
  void SetPrevValue(TCIMValue value);

  std::string ToString() const { return GetValue().ToString(); }
  std::string PrevToString() const { return GetPrevValue().ToString(); }
  std::vector<std::string> ToStringVector() const { return GetValue().ToStringVector(); }
  std::vector<std::string> PrevToStringVector() const { return GetPrevValue().ToStringVector(); }

 private:
  const TCIMPropertyDecl* declaration_;
  TCIMValue value_;
  std::unique_ptr<TCIMValue> previous_;
};
