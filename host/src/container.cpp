#include "zul/container.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "zul/exception.h"

namespace {

bool PassesRoleFilter(const TCIMPropertyDecl& role, const std::string& filter) {
  return filter.empty() || role.GetName() == filter;
}

bool PassesClassFilter(const TCIMInstance& instance, const std::string& filter) {
  return filter.empty() || instance.GetClass()->IsA(filter);
}

std::vector<TCIMInstance*> WithoutRepeats(std::vector<TCIMInstance*> instances) {
  if (instances.size() < 2) return instances;
  std::unordered_set<const TCIMInstance*> seen;
  std::erase_if(instances, [&](const auto* instance) { return !seen.insert(instance).second; });
  return instances;
}

}  // namespace

TCIMProperty& TCIMInstance::AddProperty(const TCIMPropertyDecl& declaration, TCIMValue value) {
  const auto place = std::ranges::find_if(properties_, [&](const TCIMProperty& property) {
    return property.GetDeclaration().GetPosition() > declaration.GetPosition();
  });
  return *properties_.emplace(place, declaration, std::move(value));
}

void TCIMInstance::IndexReferences() {
  for (const TCIMProperty& property : properties_) {
    if (property.GetValue().GetType() != kCIMTypeReference) continue;
    for (const TCIMValue& element : property.GetValue().GetElements()) {
      TCIMInstance* target = static_cast<TCIMReference>(element).GetTarget();
      if (target) ends_.push_back({&property.GetDeclaration(), target});
    }
  }
  for (const TEnd& end : ends_) end.target->links_.push_back({this, end.role, ends_});
}

const TCIMProperty& TCIMInstance::GetProperty(const std::string& name) const {
  if (const TCIMProperty* property = FindProperty(name)) return *property;
  throw TZULException(kStatusPropertyNotFound, class_->GetName() + "." + name);
}

TCIMProperty* TCIMInstance::FindProperty(const std::string& name) const {
  const TCIMPropertyDecl* declaration = class_->FindPropertyDecl(name);
  if (!declaration) return nullptr;

  // A property stands at its declared position or, where the instance lacks others, before it.
  // Starting there touches less memory than a binary search, which is what a long log pays for.
  auto candidates =
      properties_ | std::views::take(static_cast<std::ptrdiff_t>(declaration->GetPosition()) + 1);
  for (TCIMProperty& property : candidates | std::views::reverse) {
    if (&property.GetDeclaration() == declaration) return &property;
  }
  return nullptr;
}

std::vector<const TCIMProperty*> TCIMInstance::EnumerateProperties() const {
  std::vector<const TCIMProperty*> properties;
  properties.reserve(properties_.size());
  for (const TCIMProperty& property : properties_) properties.push_back(&property);
  return properties;
}

bool TCIMInstance::TLink::Matches(const std::string& assocClass,
                                  const std::string& roleName) const {
  return PassesClassFilter(*association, assocClass) && PassesRoleFilter(*role, roleName);
}

std::vector<TCIMInstance*> TCIMInstance::Associators(const std::string& assocClass,
                                                     const std::string& resultClass,
                                                     const std::string& role,
                                                     const std::string& resultRole) const {
  std::vector<TCIMInstance*> results;
  for (const TLink& link : links_) {
    if (!link.Matches(assocClass, role)) continue;
    for (const TEnd& end : link.ends) {
      if (end.role != link.role && PassesRoleFilter(*end.role, resultRole) &&
          PassesClassFilter(*end.target, resultClass)) {
        results.push_back(end.target);
      }
    }
  }
  return WithoutRepeats(std::move(results));
}

std::vector<TCIMInstance*> TCIMInstance::References(const std::string& assocClass,
                                                    const std::string& role) const {
  std::vector<TCIMInstance*> associations;
  for (const TLink& link : links_) {
    if (link.Matches(assocClass, role)) associations.push_back(link.association);
  }
  return WithoutRepeats(std::move(associations));
}

TCIMClass::TCIMClass(std::string name, TCIMClass* superclass,
                     std::vector<TCIMPropertyDecl> declarations)
    : name_(std::move(name)),
      superclass_(superclass),
      declarationCount_(superclass ? superclass->declarationCount_ : 0) {
  for (TCIMPropertyDecl& declaration : declarations) {
    const std::string propertyName = declaration.GetName();
    const TCIMPropertyDecl* earlier = FindPropertyDecl(propertyName);
    declaration.position_ = earlier ? earlier->position_ : declarationCount_++;
    declarations_.insert_or_assign(propertyName, std::move(declaration));
  }
  if (superclass) superclass->subclasses_.push_back(this);
}

bool TCIMClass::IsA(const std::string& className) const {
  for (const TCIMClass* ancestor = this; ancestor; ancestor = ancestor->superclass_) {
    if (ancestor->name_ == className) return true;
  }
  return false;
}

const TCIMPropertyDecl* TCIMClass::FindPropertyDecl(const std::string& name) const {
  for (const TCIMClass* ancestor = this; ancestor; ancestor = ancestor->superclass_) {
    const auto found = ancestor->declarations_.find(name);
    if (found != ancestor->declarations_.end()) return &found->second;
  }
  return nullptr;
}

std::vector<TCIMInstance*> TCIMClass::EnumerateInstances(bool withSubclasses) const {
  if (!withSubclasses || subclasses_.empty()) return instances_;

  std::vector<TCIMInstance*> instances;
  std::vector<const TCIMClass*> family{this};
  for (std::size_t next = 0; next < family.size(); ++next) {
    const TCIMClass& member = *family[next];
    instances.insert(instances.end(), member.instances_.begin(), member.instances_.end());
    family.insert(family.end(), member.subclasses_.begin(), member.subclasses_.end());
  }
  std::ranges::sort(instances, {}, &TCIMInstance::GetSerial);
  return instances;
}

TCIMInstance* TCIMClass::FindInstance(const TCIMReference& reference) const {
  TCIMInstance* target = reference.GetTarget();
  return target && target->GetClass()->IsA(name_) ? target : nullptr;
}

TCIMClass& TContainer::AddClass(const std::string& name, TCIMClass* superclass,
                                std::vector<TCIMPropertyDecl> declarations) {
  if (FindClass(name)) throw TZULException(kStatusAlreadyExists, "class " + name);
  TCIMClass& added = classes_.emplace_back(name, superclass, std::move(declarations));
  classesByName_.emplace(name, &added);
  return added;
}

TCIMInstance& TContainer::AddInstance(TCIMClass& cimClass, std::string id) {
  TCIMInstance& added = instances_.emplace_back(cimClass, std::move(id), instances_.size());
  cimClass.instances_.push_back(&added);
  return added;
}

TCIMClass* TContainer::GetClass(const std::string& name) const {
  if (TCIMClass* found = FindClass(name)) return found;
  throw TZULException(kStatusClassNotFound, name);
}

TCIMClass* TContainer::FindClass(const std::string& name) const {
  const auto found = classesByName_.find(name);
  return found == classesByName_.end() ? nullptr : found->second;
}

void TContainer::SetSystemFact(const std::string& name, std::string text) {
  systemFacts_[name] = std::move(text);
}

const std::string& TContainer::GetSystemFact(const std::string& name) const {
  const auto found = systemFacts_.find(name);
  if (found == systemFacts_.end()) throw TZULException(kStatusFactNotFound, name);
  return found->second;
}
