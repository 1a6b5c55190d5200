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
    if (std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
      SetDigits(text);
    } else {
      SetText(std::move(text));
    }
  }

  bool operator<(const TSortKey& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (number_ != other.number_) return number_ < other.number_;
    if (kind_ == kOther) return *value_ > *other.value_;
    return text_ && *text_ < *other.text_;
  }

 private:
  void SetDigits(std::string_view digits) {
    kind_ = kNumber;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number_);
    if (read.ec != std::errc::result_out_of_range) return;

    kind_ = kLongNumber;
    text_ = std::make_unique<std::string>(digits.substr(digits.find_first_not_of('0')));
    number_ = text_->size();
  }

  void SetText(std::string text) {
    kind_ = kText;
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    text_ = std::make_unique<std::string>(std::move(text));
  }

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
  for (TCIMInstance* instance : instances) {
    entries.push_back({TSortKey(GetKey(instance)), instance});
  }

  std::ranges::stable_sort(entries, [this](const TEntry& a, const TEntry& b) {
    return ascending_ ? a.key < b.key : b.key < a.key;
  });
  std::ranges::transform(entries, instances.begin(), &TEntry::instance);
}

void TWriter::InstanceSorter::RequireKeys(const TInstances& instances) const {
  if (instances.size() < 2) return;
  for (const TCIMInstance* instance : instances) GetKey(instance);
}

std::size_t TWriter::InstanceSorter::FindEndOfHighest(const TInstances& sorted,
                                                      std::size_t count) const {
  const auto countLeading = [&](const auto& holds) {
    const auto end = std::ranges::partition_point(
        sorted, [&](const TCIMInstance* instance) { return holds(GetKey(instance)); });
    return static_cast<std::size_t>(end - sorted.begin());
  };
  const auto isText = [](const TCIMValue& key) { return key.GetType() == kCIMTypeString; };

  // The texts rise to a peak. From there the other keys fall, down to their nulls.
  const std::size_t peak = countLeading(isText);
  const std::size_t nulls =
      countLeading([&](const TCIMValue& key) { return isText(key) || !key.IsNull(); });
  return std::max(count, std::min(nulls, peak + count));
}

const TCIMValue& TWriter::InstanceSorter::GetKey(const TCIMInstance* instance) const {
  return LastKnownValue(instance->GetProperty(property_));
}
