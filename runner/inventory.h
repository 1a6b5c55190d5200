// Fills a container from an inventory file, whose format docs/inventory-format.md describes.
#pragma once

#include <istream>
#include <stdexcept>

#include "zul/container.h"

// what() names the class, instance and property at fault.
class TInventoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TInventoryError for a bad inventory, and leaves the container partly filled then.
void LoadInventory(std::istream& input, TContainer& container);
