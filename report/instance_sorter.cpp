#include "report/instance_sorter.h"

#include <algorithm>

namespace {

class TSortKey {
 public:
  explicit TSortKey(const TCIMValue& value) : value_(&value) {
    if (value.GetType() != kCIMTypeString) return;
    text_ = value.ToString();
    if (std::ranges::all_of(text_, [](char c) { return c >= '0' && c <= '9'; })) {
      kind_ = kDigits;
      text_.erase(0, text_.find_first_not_of('0'));
    } else {
      kind_ = kText;
      for (char& c : text_) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }

  bool operator<(const TSortKey& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (kind_ == kOther) return *value_ > *other.value_;
    if (kind_ == kDigits && text_.size() != other.text_.size()) {
      return text_.size() < other.text_.size();
    }
    return text_ < other.text_;
  }

 private:
  enum { kDigits, kText, kOther } kind_ = kOther;
  std::string text_;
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

std::size_t TWriter::InstanceSorter::CountTextKeys(const TInstances& sorted) const {
  const auto end = std::ranges::partition_point(sorted, [this](const TCIMInstance* instance) {
    return GetKey(instance).GetType() == kCIMTypeString;
  });
  return static_cast<std::size_t>(end - sorted.begin());
}

const TCIMValue& TWriter::InstanceSorter::GetKey(const TCIMInstance* instance) const {
  return LastKnownValue(instance->GetProperty(property_));
}
