#include "report/instance_sorter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>

namespace {

class TSortKey {
 public:
  explicit TSortKey(const TCIMValue& value) : value_(&value) {
    if (value.GetType() != kCIMTypeString) return;
    std::string text = value.ToString();
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
      kind_ = kText;
      for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    } else if (std::from_chars(text.data(), text.data() + text.size(), number_).ec ==
               std::errc::result_out_of_range) {
      kind_ = kLongNumber;
      text.erase(0, text.find_first_not_of('0'));
      number_ = text.size();
    } else {
      kind_ = kNumber;
      return;
    }
    text_ = std::make_unique<std::string>(std::move(text));
  }

  bool operator<(const TSortKey& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (number_ != other.number_) return number_ < other.number_;
    if (kind_ == kOther) return *value_ > *other.value_;
    return text_ && *text_ < *other.text_;
  }

 private:
  enum { kNumber, kLongNumber, kText, kOther } kind_ = kOther;
  // A number's value or, when that does not fit, how many digits it has.
  std::uint64_t number_ = 0;
  // Behind a pointer, which makes the many moves of a sort cheap.
  std::unique_ptr<std::string> text_;
  const TCIMValue* value_;
};

}  // namespace

void TWriter::InstanceSorter::Sort(TInstances& instances) const {
  if (instances.size() < 2) return;

  struct TEntry {
    TSortKey key;
    TCIMInstance* instance;
  };
  std::vector<TEntry> entries;
  entries.reserve(instances.size());
  for (TCIMInstance* instance : instances)
    entries.push_back({TSortKey(GetKey(instance)), instance});

  std::ranges::stable_sort(entries, [this](const TEntry& a, const TEntry& b) {
    return ascending_ ? a.key < b.key : b.key < a.key;
  });
  std::ranges::transform(entries, instances.begin(), &TEntry::instance);
}

void TWriter::InstanceSorter::RequireKeys(const TInstances& instances) const {
  if (instances.size() < 2) return;
  for (const TCIMInstance* instance : instances) GetKey(instance);
}

std::size_t TWriter::InstanceSorter::CountTextKeys(const TInstances& sorted) const {
  const auto end = std::ranges::partition_point(sorted, [this](const TCIMInstance* instance) {
    return GetKey(instance).GetType() == kCIMTypeString;
  });
  return static_cast<std::size_t>(end - sorted.begin());
}

const TCIMValue& TWriter::InstanceSorter::GetKey(const TCIMInstance* instance) const {
  return LastKnownValue(instance->GetProperty(property_));
}
