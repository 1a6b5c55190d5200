// One server's inventory: classes, their instances and the associations between them.
//
// The container owns every object that is reached by pointer. Names are case-sensitive. Get...
// look-ups throw TZULException for what is absent, Find... look-ups return null. A class filter
// also matches subclasses, and an empty filter matches everything.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "zul/property.h"

class TCIMClass;

class TCIMInstance {
 public:
  // `serial` is the instance's place in its container. Use TContainer::AddInstance.
  TCIMInstance(TCIMClass& cimClass, std::string id, std::size_t serial)
      : class_(&cimClass), id_(std::move(id)), serial_(serial) {}
  TCIMInstance(const TCIMInstance&) = delete;
  TCIMInstance& operator=(const TCIMInstance&) = delete;

  TCIMClass* GetClass() const { return class_; }
  const std::string& GetId() const { return id_; }
  std::size_t GetSerial() const { return serial_; }

  // Gives the instance a property of its class that it does not have yet. Pointers to its other
  // properties do not survive the call.
  TCIMProperty& AddProperty(const TCIMPropertyDecl& declaration, TCIMValue value);
  // Optional. It keeps an instance compact, which makes a large inventory faster to read.
  void ReserveProperties(std::size_t count) { properties_.reserve(count); }
  // Once, after the last AddProperty: makes an instance that holds references an association.
  void IndexReferences();

  const TCIMProperty& GetProperty(const std::string& name) const;
  TCIMProperty* FindProperty(const std::string& name) const;

  // In the order of their declarations.
  std::vector<const TCIMProperty*> EnumerateProperties() const;

  // The instances at the other ends of the associations that refer to this one: each once, in the
  // order of the associations. A role is the name of an association's reference property.
  std::vector<TCIMInstance*> Associators(const std::string& assocClass,
                                         const std::string& resultClass, const std::string& role,
                                         const std::string& resultRole) const;

  // The associations that refer to this instance, each once.
  std::vector<TCIMInstance*> References(const std::string& assocClass,
                                        const std::string& role) const;

 private:
  struct TEnd {
    const TCIMPropertyDecl* role;
    TCIMInstance* target;
  };

  // An association that refers to this instance. It has the association's ends at hand, because
  // following one is mostly waiting for memory.
  struct TLink {
    TCIMInstance* association;
    const TCIMPropertyDecl* role;
    std::span<const TEnd> ends;

    bool Matches(const std::string& assocClass, const std::string& roleName) const;
  };

  TCIMClass* class_;
  // Mutable because the host's interface hands out changeable properties of a const instance.
  mutable std::vector<TCIMProperty> properties_;
  std::vector<TLink> links_;
  std::vector<TEnd> ends_;
  std::string id_;
  std::size_t serial_;
};

class TCIMClass {
 public:
  // A repeated declaration replaces the earlier or inherited one and keeps its position. Use
  // TContainer::AddClass.
  TCIMClass(std::string name, TCIMClass* superclass, std::vector<TCIMPropertyDecl> declarations);
  TCIMClass(const TCIMClass&) = delete;
  TCIMClass& operator=(const TCIMClass&) = delete;

  const std::string& GetName() const { return name_; }
  bool IsA(const std::string& className) const;
  const TCIMPropertyDecl* FindPropertyDecl(const std::string& name) const;

  // In the order in which they were added to the container.
  std::vector<TCIMInstance*> EnumerateInstances(bool withSubclasses) const;
  TCIMInstance* FindInstance(const TCIMReference& reference) const;

 private:
  friend class TContainer;

  std::string name_;
  const TCIMClass* superclass_;
  std::vector<const TCIMClass*> subclasses_;
  std::unordered_map<std::string, TCIMPropertyDecl> declarations_;
  std::size_t declarationCount_;
  std::vector<TCIMInstance*> instances_;
};

class TContainer {
 public:
  TContainer() = default;
  TContainer(const TContainer&) = delete;
  TContainer& operator=(const TContainer&) = delete;
  virtual ~TContainer() = default;

  // `superclass` may be null. Throws kStatusAlreadyExists when the name is taken.
  TCIMClass& AddClass(const std::string& name, TCIMClass* superclass,
                      std::vector<TCIMPropertyDecl> declarations);
  TCIMInstance& AddInstance(TCIMClass& cimClass, std::string id);

  // Virtual so that a test can make a look-up fail with another status than kStatusClassNotFound.
  virtual TCIMClass* GetClass(const std::string& name) const;
  TCIMClass* FindClass(const std::string& name) const;

  // Facts about the system as a whole, which plug-ins read through TCIMSchemaHelper.
  void SetSystemFact(const std::string& name, std::string text);
  const std::string& GetSystemFact(const std::string& name) const;

 private:
  std::deque<TCIMClass> classes_;
  std::unordered_map<std::string, TCIMClass*> classesByName_;
  std::deque<TCIMInstance> instances_;
  std::map<std::string, std::string> systemFacts_;
};
