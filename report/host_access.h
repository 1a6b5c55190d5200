// Small conveniences over the host's interface, for every layer of the plug-in.
#pragma once

#include <string>
#include <vector>

#include "zul/container.h"
#include "zul/root_object.h"

using TInstances = std::vector<TCIMInstance*>;

// Logs without a source.
void Log(int level, const std::string& text);

// Null when the class is absent. Any other failure of the look-up is passed on.
TCIMClass* GetClassIfPresent(const TContainer& container, const std::string& name);

// With those of subclasses; none for a null class.
TInstances InstancesOf(const TCIMClass* cimClass);

// Through any association, in any role.
TInstances AssociatesOf(const TCIMInstance& instance, const std::string& resultClass);

// The current value or, when that is null, the previous one.
const TCIMValue& LastKnownValue(const TCIMProperty& property);

// A TCIMSchemaHelper query's answer, or "" when the host fails to give one.
std::string FactOrEmpty(std::string (*query)(const TContainer*), const TContainer* container);

// Whether the `OSType` of a TARVO_OperatingSystem instance says Linux. A null or a value that is no
// number says no, as a missing one does.
bool HasLinuxOSType(const TCIMInstance& operatingSystem);
