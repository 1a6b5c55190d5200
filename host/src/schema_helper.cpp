#include "zul/schema_helper.h"

#include "zul/container.h"

std::string TCIMSchemaHelper::GetMachineType(const TContainer* container) {
  return container->GetSystemFact("machineType");
}

std::string TCIMSchemaHelper::GetDataSourceMajorVersion(const TContainer* container) {
  return container->GetSystemFact("dataSourceMajorVersion");
}

std::string TCIMSchemaHelper::GetDataSourceMinorVersion(const TContainer* container) {
  return container->GetSystemFact("dataSourceMinorVersion");
}

std::string TCIMSchemaHelper::GetOperatingSystemName(const TContainer* container) {
  return container->GetSystemFact("osName");
}

std::string TCIMSchemaHelper::GetOperatingSystemVersion(const TContainer* container) {
  return container->GetSystemFact("osVersion");
}

std::string TCIMSchemaHelper::GetSystemProductName(const TContainer* container) {
  return container->GetSystemFact("productName");
}
