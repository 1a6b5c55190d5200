#include "zul/value.h"

#include <algorithm>
#include <boost/algorithm/string/join.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <charconv>
#include <chrono>

#include "zul/container.h"
#include "zul/exception.h"

namespace {

constexpr std::string_view kDateTimeForm = "dddd-dd-ddTdd:dd:dd";
constexpr std::size_t kDateLength = kDateTimeForm.find('T');

bool IsDateTime(std::string_view text) {
  const auto fits = [](char c, char form) {
    return form == 'd' ? c >= '0' && c <= '9' : c == form;
  };
  if (!std::ranges::equal(text, kDateTimeForm, fits)) return false;

  const auto field = [text](std::size_t start, std::size_t length) {
    int number = 0;
    std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
  };
  const auto date = std::chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
  return date.ok() && field(11, 2) < 24 && field(14, 2) < 60 && field(17, 2) < 60;
}

struct TTextOf {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(bool truth) const { return truth ? "true" : "false"; }
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const TCIMDateTime& moment) const { return moment.ToUIString(); }
  std::string operator()(const TCIMReference& reference) const { return reference.ToString(); }
  std::string operator()(const std::vector<TCIMValue>& elements) const {
    return boost::join(Each(elements), std::string(","));
  }

  static std::vector<std::string> Each(const std::vector<TCIMValue>& elements) {
    std::vector<std::string> texts(elements.size());
    std::ranges::transform(elements, texts.begin(), &TCIMValue::ToString);
    return texts;
  }
};

TZULException Mismatch(const TCIMValue& value, const std::string& wanted) {
  return {kStatusTypeMismatch,
          (value.IsNull() ? "a null value" : '"' + value.ToString() + '"') + " is not " + wanted};
}

}  // namespace

TCIMDateTime::TCIMDateTime(std::string_view text) {
  if (!IsDateTime(text)) {
    throw TZULException(kStatusInvalidArgument, "unreadable date \"" + std::string(text) + '"');
  }
  text.copy(text_.data(), text_.size());
  text_[kDateLength] = ' ';
}

std::string TCIMDateTime::ToUIString() const {
  return {text_.data(), dateOnly_ ? kDateLength : text_.size()};
}

std::string TCIMReference::ToString() const { return target_ ? target_->GetId() : ""; }

std::strong_ordering TCIMReference::operator<=>(const TCIMReference& other) const {
  return ToString() <=> other.ToString();
}

TCIMValue TCIMValue::Null(TCIMType type) { return {type, std::monostate()}; }

TCIMValue TCIMValue::Array(TCIMType type, std::vector<TCIMValue> elements) {
  return {type, std::move(elements)};
}

std::vector<TCIMValue> TCIMValue::GetElements() const {
  if (IsNull()) return {};
  return IsArray() ? std::get<std::vector<TCIMValue>>(data_) : std::vector{*this};
}

std::string TCIMValue::ToString() const { return std::visit(TTextOf(), data_); }

std::vector<std::string> TCIMValue::ToStringVector() const { return TTextOf::Each(GetElements()); }

TCIMValue::operator std::int64_t() const {
  if (const auto* number = std::get_if<std::int64_t>(&data_)) return *number;
  const auto* text = std::get_if<std::string>(&data_);
  std::int64_t spelled = 0;
  if (text && boost::conversion::try_lexical_convert(*text, spelled)) return spelled;
  throw Mismatch(*this, "a number");
}

TCIMValue::operator unsigned int() const {
  return static_cast<unsigned int>(static_cast<std::int64_t>(*this));
}

TCIMValue::operator unsigned short() const {
  return static_cast<unsigned short>(static_cast<std::int64_t>(*this));
}

TCIMValue::operator bool() const {
  if (const auto* truth = std::get_if<bool>(&data_)) return *truth;
  return static_cast<std::int64_t>(*this) != 0;
}

TCIMValue::operator TCIMDateTime() const {
  if (const auto* moment = std::get_if<TCIMDateTime>(&data_)) return *moment;
  throw Mismatch(*this, "a date-time");
}

TCIMValue::operator TCIMReference() const {
  if (IsNull()) return {};
  if (const auto* reference = std::get_if<TCIMReference>(&data_)) return *reference;
  throw Mismatch(*this, "a reference");
}

bool TCIMValue::operator==(const TCIMValue& other) const { return data_ == other.data_; }

bool TCIMValue::operator<(const TCIMValue& other) const { return data_ < other.data_; }
