// The typed values that properties hold.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TCIMInstance;

enum TCIMType {
  kCIMTypeBoolean = 1,
  kCIMTypeInteger = 2,
  kCIMTypeString = 13,
  kCIMTypeDateTime = 14,
  kCIMTypeReference = 15,
};

// A calendar date and a time of day, without a time zone.
class TCIMDateTime {
 public:
  // Reads "2026-03-14T09:26:53". Throws TZULException for any other form or an impossible date.
  explicit TCIMDateTime(std::string_view text);

  void SetPrecision(bool dateOnly) { dateOnly_ = dateOnly; }

  // "2026-03-14 09:26:53", or "2026-03-14" after SetPrecision(true).
  std::string ToUIString() const;

  auto operator<=>(const TCIMDateTime&) const = default;

 private:
  // Held as its display text, whose byte order is also the order in time.
  std::array<char, 19> text_{};
  bool dateOnly_ = false;
};

// Names one instance of a container or, by default, nothing.
class TCIMReference {
 public:
  TCIMReference() = default;
  explicit TCIMReference(TCIMInstance* target) : target_(target) {}

  TCIMInstance* GetTarget() const { return target_; }

  // The target's id.
  std::string ToString() const;

  bool operator==(const TCIMReference&) const = default;
  // By id, so that no order depends on where the instances lie in memory.
  std::strong_ordering operator<=>(const TCIMReference& other) const;

 private:
  TCIMInstance* target_ = nullptr;
};

// A null, one value or an array of values, all of one type.
class TCIMValue {
 public:
  static TCIMValue Null(TCIMType type);
  static TCIMValue Array(TCIMType type, std::vector<TCIMValue> elements);

  explicit TCIMValue(std::string text) : type_(kCIMTypeString), data_(std::move(text)) {}
  explicit TCIMValue(std::int64_t number) : type_(kCIMTypeInteger), data_(number) {}
  explicit TCIMValue(bool truth) : type_(kCIMTypeBoolean), data_(truth) {}
  explicit TCIMValue(TCIMDateTime moment) : type_(kCIMTypeDateTime), data_(moment) {}
  explicit TCIMValue(TCIMReference reference) : type_(kCIMTypeReference), data_(reference) {}
  // A literal would silently become a bool.
  explicit TCIMValue(const char*) = delete;

  TCIMType GetType() const { return type_; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsArray() const { return std::holds_alternative<std::vector<TCIMValue>>(data_); }

  // An array's elements; a single value is its own one element, and a null has none.
  std::vector<TCIMValue> GetElements() const;

  // A null gives "", an array its elements joined by ",".
  std::string ToString() const;
  std::vector<std::string> ToStringVector() const;
  explicit operator std::string() const { return ToString(); }

  // These take an integer or a text that spells one (a bool also takes a boolean), and throw
  // TZULException for anything else. The narrow types wrap around.
  explicit operator std::int64_t() const;
  explicit operator unsigned int() const;
  explicit operator unsigned short() const;
  explicit operator bool() const;

  // These throw TZULException for a value of another type. A null gives a reference to nothing.
  explicit operator TCIMDateTime() const;
  explicit operator TCIMReference() const;

  // One order over all values: nulls first, then type by type, arrays last.
  bool operator==(const TCIMValue& other) const;
  bool operator<(const TCIMValue& other) const;
  bool operator>(const TCIMValue& other) const { return other < *this; }

 private:
  using TData = std::variant<std::monostate, bool, std::int64_t, std::string, TCIMDateTime,
                             TCIMReference, std::vector<TCIMValue>>;

  TCIMValue(TCIMType type, TData data) : type_(type), data_(std::move(data)) {}

  TCIMType type_;
  TData data_;
};
