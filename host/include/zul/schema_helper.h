// Facts about the inventoried system. Each query throws TZULException when its fact is absent.
#pragma once

#include <string>

class TContainer;

class TCIMSchemaHelper {
 public:
  static std::string GetMachineType(const TContainer* container);
  static std::string GetDataSourceMajorVersion(const TContainer* container);
  static std::string GetDataSourceMinorVersion(const TContainer* container);
  static std::string GetOperatingSystemName(const TContainer* container);
  static std::string GetOperatingSystemVersion(const TContainer* container);
  static std::string GetSystemProductName(const TContainer* container);
};
