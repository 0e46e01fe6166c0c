/*
 * Stores keys as a tree of nodes, each with a map of child keys and a map of values, and reaches a
 * key by walking from the root one path part at a time. An open key works directly on its node, so
 * what one handle writes is seen at once by other handles and by value(). The failure switches act
 * on openKey and the handles' writes; createKey and setValue go on working while they are set.
 * Nodes are not removed singly, so handles stay usable as long as the registry lives, and it must
 * outlive them.
 */
#include "settings/memory_registry.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/errors.h"

namespace orvanel {

namespace {

// Empty parts are dropped, so "\A\\B\" splits into A and B, and an empty path has no parts and
// means the root.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  // The separator added at the end closes the last part, which would otherwise be lost.
  for (char c : path + '\\') {
    if (c != '\\') {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(std::move(part));
      part.clear();
    }
  }
  return parts;
}

// Callers pass empty text or 0 for the field their type does not use, so comparing two values
// depends only on type and real content.
MemoryValue make(RegistryValueType type, std::string text, std::int32_t number) {
  MemoryValue value;
  value.type = type;
  value.text = std::move(text);
  value.number = number;
  return value;
}

}  // namespace

MemoryValue MemoryValue::string(std::string text) {
  return make(RegistryValueType::String, std::move(text), 0);
}
MemoryValue MemoryValue::expandString(std::string text) {
  return make(RegistryValueType::ExpandString, std::move(text), 0);
}
MemoryValue MemoryValue::dword(std::int32_t number) { return make(RegistryValueType::DWord, {}, number); }
MemoryValue MemoryValue::binary(std::string bytes) {
  return make(RegistryValueType::Other, std::move(bytes), 0);
}

struct MemoryRegistry::Node {
  // Registry names compare without regard to ASCII case.
  struct CaseInsensitiveLess {
    // The casts are needed because std::tolower is undefined for negative char values.
    bool operator()(const std::string& a, const std::string& b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
      });
    }
  };
  std::map<std::string, std::unique_ptr<Node>, CaseInsensitiveLess> children;
  std::map<std::string, MemoryValue, CaseInsensitiveLess> values;
};

class MemoryRegistry::OpenKey : public RegistryKey {
 public:
  OpenKey(MemoryRegistry& registry, Node& node) : registry_(registry), node_(node) { ++registry_.openKeys_; }
  ~OpenKey() override { --registry_.openKeys_; }
  // A copy would lower the open count when destroyed without having raised it.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  RegistryValueType valueType(const std::string& name) const override {
    auto found = node_.values.find(name);
    return found == node_.values.end() ? RegistryValueType::Missing : found->second.type;
  }

  std::string readString(const std::string& name) const override {
    auto type = valueType(name);
    if (type != RegistryValueType::String && type != RegistryValueType::ExpandString) {
      throw RegistryError("memory registry: \"" + name + "\" is not a string value");
    }
    return node_.values.at(name).text;
  }

  std::int32_t readInteger(const std::string& name) const override {
    if (valueType(name) != RegistryValueType::DWord) {
      throw RegistryError("memory registry: \"" + name + "\" is not a REG_DWORD value");
    }
    return node_.values.at(name).number;
  }

  void writeString(const std::string& name, const std::string& value) override {
    store(name, MemoryValue::string(value));
  }

  void writeInteger(const std::string& name, std::int32_t value) override {
    store(name, MemoryValue::dword(value));
  }

  // Deleting a value that is already gone achieves what was asked and is no error.
  void deleteValue(const std::string& name) override {
    // Checked before the lookup, so while writes are set to fail, deleting an absent value throws
    // too.
    failIfAsked(name);
    node_.values.erase(name);
  }

 private:
  void failIfAsked(const std::string& name) const {
    if (registry_.failValueWrites_) throw RegistryError("memory registry: cannot change \"" + name + "\"");
  }

  void store(const std::string& name, MemoryValue value) {
    failIfAsked(name);
    // Replaces the type along with the content, while the name keeps the spelling it was first
    // stored with.
    node_.values.insert_or_assign(name, std::move(value));
  }

  MemoryRegistry& registry_;
  Node& node_;
};

MemoryRegistry::MemoryRegistry() : root_(std::make_unique<Node>()) {}
// Defined here because the root's unique_ptr can delete a Node only where Node is complete.
MemoryRegistry::~MemoryRegistry() = default;

std::unique_ptr<RegistryKey> MemoryRegistry::openKey(const std::string& path, bool create) {
  // Refusal comes before create, so a refused call adds no keys to the tree.
  if (refuseKeys_) return nullptr;
  Node* node = create ? &this->create(path) : find(path);
  if (!node) return nullptr;
  return std::make_unique<OpenKey>(*this, *node);
}

void MemoryRegistry::createKey(const std::string& path) { create(path); }

void MemoryRegistry::setValue(const std::string& path, const std::string& name, MemoryValue value) {
  create(path).values.insert_or_assign(name, std::move(value));
}

bool MemoryRegistry::hasKey(const std::string& path) const { return find(path) != nullptr; }

std::optional<MemoryValue> MemoryRegistry::value(const std::string& path, const std::string& name) const {
  const Node* node = find(path);
  if (!node) return std::nullopt;
  auto found = node->values.find(name);
  if (found == node->values.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> MemoryRegistry::valueNames(const std::string& path) const {
  std::vector<std::string> names;
  if (const Node* node = find(path)) {
    for (const auto& entry : node->values) names.push_back(entry.first);
  }
  return names;
}

MemoryRegistry::Node* MemoryRegistry::find(const std::string& path) const {
  Node* node = root_.get();
  for (const auto& part : splitPath(path)) {
    auto found = node->children.find(part);
    if (found == node->children.end()) return nullptr;
    node = found->second.get();
  }
  return node;
}

MemoryRegistry::Node& MemoryRegistry::create(const std::string& path) {
  Node* node = root_.get();
  for (const auto& part : splitPath(path)) {
    // A missing part enters the map as a null pointer and is filled before the walk steps into it;
    // an existing key keeps its children and values.
    auto& child = node->children[part];
    if (!child) child = std::make_unique<Node>();
    node = child.get();
  }
  return *node;
}

}  // namespace orvanel
