// The report driver: decides which reports a container gets, and in which order.
#pragma once

#include <string>

class TContainer;
class TWriter;

class TReport {
 public:
  // `homeDir` is the plug-in's own directory, which holds the folder "data".
  TReport(TContainer* container, std::string outputDir, std::string homeDir)
      : container_(container), outputDir_(std::move(outputDir)), homeDir_(std::move(homeDir)) {}

  // Catches nothing: a failure ends the request, and what was written until then stays.
  void Write(TWriter& writer);

 private:
  // Marks every slot that holds a PCI device as in use. The plug-in's only change to a container.
  void fixPCISlots();

  TContainer* container_;
  std::string outputDir_;
  std::string homeDir_;
};
