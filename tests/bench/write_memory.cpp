// Prints by how many bytes one write request raises the resident size of a loaded container.
// usage: write_memory PLUGIN WRITER INVENTORY OUTPUT
#include <malloc.h>

#include <fstream>
#include <iostream>

#include "runner/inventory.h"
#include "zul/root_object.h"

namespace {

long long GetPeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  long long kibibytes = 0;
  if (!(status >> kibibytes)) throw std::runtime_error("the kernel reports no peak size");
  return kibibytes * 1024;
}

// Parsing the inventory peaks far above the container, and would hide whatever the request adds.
void ForgetTheParsing() {
  malloc_trim(0);
  std::ofstream reset("/proc/self/clear_refs");
  if (!(reset << "5" << std::flush)) throw std::runtime_error("cannot reset the peak size");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  TContainer container;
  std::ifstream inventory(argv[3]);
  LoadInventory(inventory, container);
  TPluginManager& manager = TRootObject::GetPluginManager();
  const TPluginManager::TLibrary library(manager, argv[1]);

  ForgetTheParsing();
  const long long before = GetPeakResidentBytes();
  manager.FindWriter(argv[2])->Write(&container, argv[4]);
  std::cout << GetPeakResidentBytes() - before << '\n';
}
