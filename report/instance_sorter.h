// The one sort that every report uses.
#pragma once

#include <string>

#include "report/writer.h"

// An instance's key is the last known value of one property. The ascending order is:
//   1. texts of digits only, by value at any length ("" counts as 0);
//   2. other texts, byte by byte with a to z taken as upper case;
//   3. keys of other types, greatest first. Reversed, but readers expect the newest dates on top.
// The descending order is the opposite. Equal keys keep their order in both.
class TWriter::InstanceSorter {
 public:
  InstanceSorter(std::string property, bool ascending)
      : property_(std::move(property)), ascending_(ascending) {}

  // Throws TZULException, with the list as it was, when an instance lacks the property. Fewer than
  // two instances are not read at all.
  void Sort(TInstances& instances) const;

  // Throws as Sort would.
  void RequireKeys(const TInstances& instances) const;

  // In a list that is sorted ascending and longer than `count`, the instances with the `count`
  // highest keys stand together. This is the index after them.
  std::size_t FindEndOfHighest(const TInstances& sorted, std::size_t count) const;

 private:
  const TCIMValue& GetKey(const TCIMInstance* instance) const;

  std::string property_;
  bool ascending_;
};
