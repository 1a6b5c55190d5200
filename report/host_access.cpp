#include "report/host_access.h"

#include "zul/exception.h"

void Log(int level, const std::string& text) {
  TRootObject::GetCoreLogger().Log(nullptr, level, text);
}

TCIMClass* GetClassIfPresent(const TContainer& container, const std::string& name) {
  try {
    return container.GetClass(name);
  } catch (const TZULException& failure) {
    if (failure.GetStatus() != kStatusClassNotFound) throw;
    return nullptr;
  }
}

TInstances InstancesOf(const TCIMClass* cimClass) {
  return cimClass ? cimClass->EnumerateInstances(true) : TInstances();
}

TInstances AssociatesOf(const TCIMInstance& instance, const std::string& resultClass) {
  return instance.Associators("", resultClass, "", "");
}

const TCIMValue& LastKnownValue(const TCIMProperty& property) {
  return property.GetValue().IsNull() ? property.GetPrevValue() : property.GetValue();
}

std::string FactOrEmpty(std::string (*query)(const TContainer*), const TContainer* container) {
  try {
    return query(container);
  } catch (const TZULException&) {
    return "";
  }
}

bool HasLinuxOSType(const TCIMInstance& operatingSystem) {
  constexpr unsigned short kCIMLinux = 36;
  const TCIMProperty* type = operatingSystem.FindProperty("OSType");
  if (!type) return false;
  try {
    return static_cast<unsigned short>(type->GetValue()) == kCIMLinux;
  } catch (const TZULException& failure) {
    // Only the conversion's refusal; any other failure of the host still ends the request.
    if (failure.GetStatus() != kStatusTypeMismatch) throw;
    return false;
  }
}
