#include "runner/inventory.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "zul/exception.h"

namespace {

using nlohmann::json;
using TKind = json::value_t;

// Runs `step`, and puts the place that it works on in front of any complaint.
template <typename TStep>
auto At(const char* kind, const std::string& name, const TStep& step) {
  try {
    return step();
  } catch (const std::runtime_error& error) {
    throw TInventoryError(kind + (" " + name) + ": " + error.what());
  }
}

const json& Expect(const json& value, TKind kind) {
  if (value.type() == kind) return value;
  throw TInventoryError(std::string("expected ") + json(kind).type_name() + ", found " +
                        value.type_name());
}

const std::string& TextOf(const json& value) {
  return Expect(value, TKind::string).get_ref<const std::string&>();
}

// Null when the member is absent or null.
const json* FindMember(const json& object, const char* name, TKind kind) {
  const auto found = Expect(object, TKind::object).find(name);
  if (found == object.end() || found->is_null()) return nullptr;
  return At("member", name, [&] { return &Expect(*found, kind); });
}

const json& GetMember(const json& object, const char* name, TKind kind) {
  if (const json* member = FindMember(object, name, kind)) return *member;
  throw TInventoryError(std::string("\"") + name + "\" is missing");
}

// An optional array or object; empty when it is absent.
const json& GetCollection(const json& object, const char* name, TKind kind) {
  static const json kNothing;
  const json* member = FindMember(object, name, kind);
  return member ? *member : kNothing;
}

// Visits the elements of an array. A complaint names the element by its `nameMember`, or by its
// number where it has none.
template <typename TVisit>
void ForEach(const json& array, const char* kind, const char* nameMember, const TVisit& visit) {
  std::size_t number = 0;
  for (const json& element : array) {
    ++number;
    const auto name = element.find(nameMember);
    const bool isNamed = name != element.end() && name->is_string();
    At(kind, isNamed ? TextOf(*name) : "no. " + std::to_string(number), [&] { visit(element); });
  }
}

TCIMType ReadType(const std::string& name) {
  if (name == "string") return kCIMTypeString;
  if (name == "integer") return kCIMTypeInteger;
  if (name == "boolean") return kCIMTypeBoolean;
  if (name == "datetime") return kCIMTypeDateTime;
  if (name == "reference") return kCIMTypeReference;
  throw TInventoryError("unknown type \"" + name + '"');
}

std::int64_t ReadInteger(const json& value) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const bool tooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > kLargest;
  if (!value.is_number_integer() || tooLarge) {
    throw TInventoryError("expected a signed 64-bit integer");
  }
  return value.get<std::int64_t>();
}

TCIMValue ReadQualifierValue(const json& value) {
  if (value.is_boolean()) return TCIMValue(value.get<bool>());
  if (value.is_number()) return TCIMValue(ReadInteger(value));
  return TCIMValue(TextOf(value));
}

TCIMPropertyDecl ReadDeclaration(const json& property) {
  std::vector<TCIMQualifier> qualifiers;
  for (const auto& item : GetCollection(property, "qualifiers", TKind::object).items()) {
    At("qualifier", item.key(), [&] {
      qualifiers.emplace_back(item.key(), ReadQualifierValue(item.value()));
    });
  }
  return {TextOf(GetMember(property, "name", TKind::string)),
          ReadType(TextOf(GetMember(property, "type", TKind::string))),
          std::move(qualifiers)};
}

class TLoader {
 public:
  explicit TLoader(TContainer& container) : container_(container) {}

  void Load(const json& inventory) {
    for (const auto& fact : GetCollection(inventory, "system", TKind::object).items()) {
      if (fact.value().is_null()) continue;
      At("system fact", fact.key(), [&] {
        container_.SetSystemFact(fact.key(), TextOf(fact.value()));
      });
    }
    // A reference may point forwards, so every instance exists before any gets its values.
    const json& classes = GetMember(inventory, "classes", TKind::array);
    ForEach(classes, "class", "name", [&](const json& entry) { AddClass(entry); });
    ForEach(classes, "class", "name", [&](const json& entry) { FillInstances(entry); });
  }

 private:
  template <typename TVisit>
  static void ForEachInstance(const json& classEntry, const TVisit& visit) {
    ForEach(GetCollection(classEntry, "instances", TKind::array), "instance", "id", visit);
  }

  void AddClass(const json& entry) {
    std::vector<TCIMPropertyDecl> declarations;
    ForEach(GetCollection(entry, "properties", TKind::array),
            "property",
            "name",
            [&](const json& property) { declarations.push_back(ReadDeclaration(property)); });
    TCIMClass& added = container_.AddClass(TextOf(GetMember(entry, "name", TKind::string)),
                                           FindSuperclass(entry),
                                           std::move(declarations));
    ForEachInstance(entry, [&](const json& instance) { AddInstance(added, instance); });
  }

  TCIMClass* FindSuperclass(const json& entry) const {
    const json* name = FindMember(entry, "superclass", TKind::string);
    if (!name) return nullptr;
    if (TCIMClass* superclass = container_.FindClass(TextOf(*name))) return superclass;
    throw TInventoryError("unknown superclass \"" + TextOf(*name) + '"');
  }

  void AddInstance(TCIMClass& cimClass, const json& entry) {
    const json* id = FindMember(entry, "id", TKind::string);
    TCIMInstance& added = container_.AddInstance(cimClass, id ? TextOf(*id) : "");
    if (id && !instancesById_.emplace(added.GetId(), &added).second) {
      throw TInventoryError("the id is used twice");
    }
  }

  void FillInstances(const json& entry) const {
    const auto instances = container_.FindClass(TextOf(entry["name"]))->EnumerateInstances(false);
    auto next = instances.begin();
    ForEachInstance(entry, [&](const json& instance) { Fill(**next++, instance); });
  }

  void Fill(TCIMInstance& instance, const json& entry) const {
    const json& values = GetCollection(entry, "values", TKind::object);
    instance.ReserveProperties(values.size());
    for (const auto& item : values.items()) {
      At("property", item.key(), [&] {
        const TCIMPropertyDecl& declaration = GetDeclaration(instance, item.key());
        instance.AddProperty(declaration, ReadValue(item.value(), declaration.GetType()));
      });
    }
    for (const auto& item : GetCollection(entry, "previous", TKind::object).items()) {
      At("previous value of property", item.key(), [&] {
        const TCIMPropertyDecl& declaration = GetDeclaration(instance, item.key());
        const TCIMType type = declaration.GetType();
        TCIMProperty* property = instance.FindProperty(item.key());
        if (!property) property = &instance.AddProperty(declaration, TCIMValue::Null(type));
        property->SetPrevValue(ReadValue(item.value(), type));
      });
    }
    instance.IndexReferences();
  }

  static const TCIMPropertyDecl& GetDeclaration(const TCIMInstance& instance,
                                                const std::string& name) {
    if (const auto* declaration = instance.GetClass()->FindPropertyDecl(name)) return *declaration;
    throw TInventoryError("not declared");
  }

  TCIMValue ReadValue(const json& value, TCIMType type) const {
    if (value.is_null()) return TCIMValue::Null(type);
    if (!value.is_array()) return ReadScalar(value, type);
    std::vector<TCIMValue> elements;
    for (const json& element : value) elements.push_back(ReadScalar(element, type));
    return TCIMValue::Array(type, std::move(elements));
  }

  TCIMValue ReadScalar(const json& value, TCIMType type) const {
    switch (type) {
      case kCIMTypeBoolean: return TCIMValue(Expect(value, TKind::boolean).get<bool>());
      case kCIMTypeInteger: return TCIMValue(ReadInteger(value));
      case kCIMTypeDateTime: return TCIMValue(TCIMDateTime(TextOf(value)));
      case kCIMTypeReference: return TCIMValue(ReadReference(TextOf(value)));
      case kCIMTypeString: break;
    }
    return TCIMValue(TextOf(value));
  }

  TCIMReference ReadReference(const std::string& id) const {
    const auto found = instancesById_.find(id);
    if (found == instancesById_.end()) throw TInventoryError("dangling reference \"" + id + '"');
    return TCIMReference(found->second);
  }

  TContainer& container_;
  std::unordered_map<std::string_view, TCIMInstance*> instancesById_;
};

json Parse(std::istream& input) {
  try {
    json parsed = json::parse(input);
    // The parser takes a NUL byte for the end.
    if (!input.eof()) throw TInventoryError("malformed JSON: a NUL byte");
    return parsed;
  } catch (const json::exception& error) {
    throw TInventoryError(std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace

void LoadInventory(std::istream& input, TContainer& container) {
  TLoader(container).Load(Parse(input));
}
