// The settings store over the in-memory registry: the shared cases run on it, and the
// failures that only a simulated registry can stage (refused keys, failing writes) are
// checked here, together with the guarantee that no key stays open after any call.
#include <gtest/gtest.h>

#include <functional>

#include "base/errors.h"
#include "settings/memory_registry.h"
#include "settings/reg_unit.h"
#include "tests/settings/registry_bench.h"

namespace orvanel {

namespace test {
namespace {

// Runs the settings store on a registry held in memory and stages failures there. MemoryBench
// gives the shared cases their registry by forwarding each call to a MemoryRegistry. The
// RegUnitMemory tests hold a MemoryRegistry directly, because they also switch failures on and
// count open keys, and they loop over a list of named operations that isWrite divides into reads
// and writes. The last two tests exercise MemoryRegistry by itself, since the others depend on its
// key counting and type checks.
class MemoryBench : public RegistryBench {
 public:
  Registry& registry() override { return registry_; }
  void plantKey(const std::string& path) override { registry_.createKey(path); }
  void plant(const std::string& path, const std::string& name, const MemoryValue& value) override {
    registry_.setValue(path, name, value);
  }
  // An absent value gives an empty optional, which lets the shared cases test a deletion with
  // EXPECT_FALSE.
  std::optional<MemoryValue> stored(const std::string& path, const std::string& name) override {
    return registry_.value(path, name);
  }
  bool hasKey(const std::string& path) override { return registry_.hasKey(path); }

 private:
  MemoryRegistry registry_;
};

}  // namespace

// Defined outside the unnamed namespace because the shared cases are a separate source file and
// reach it through the linker.
std::unique_ptr<RegistryBench> makeRegistryBench() { return std::make_unique<MemoryBench>(); }

}  // namespace test

namespace {

using Strings = std::vector<std::string>;

struct Operation {
  const char* name;
  // The bool of a read is dropped, so loops over the operations can check only exceptions, open
  // keys and stored values.
  std::function<void(Registry&)> run;
};

// Every operation of the store, each with arguments that make it touch a value.
std::vector<Operation> allOperations() {
  return {
      {"ReadShipList", [](Registry& r) { Strings l; ReadShipList(r, l); }},
      {"ReadPlanetList", [](Registry& r) { Strings l; ReadPlanetList(r, l); }},
      {"ReadShipDir", [](Registry& r) { std::string d; ReadShipDir(r, d); }},
      {"ReadAllowSame", [](Registry& r) { bool f; ReadAllowSame(r, f); }},
      {"ReadSoundsOn", [](Registry& r) { bool f; ReadSoundsOn(r, f); }},
      {"ReadBackground", [](Registry& r) { std::int32_t k; ReadBackground(r, k); }},
      {"ReadSize", [](Registry& r) { std::int32_t s; ReadSize(r, s); }},
      {"ReadOtherMonitors", [](Registry& r) { std::int32_t o; ReadOtherMonitors(r, o); }},
      {"WriteShipList", [](Registry& r) { WriteShipList(r, {"a.shp"}); }},
      {"WritePlanetList", [](Registry& r) { WritePlanetList(r, {"p.bmp"}); }},
      {"WriteShipDir", [](Registry& r) { WriteShipDir(r, "C:\\Fleet"); }},
      {"WriteAllowSame", [](Registry& r) { WriteAllowSame(r, true); }},
      {"WriteSoundsOn", [](Registry& r) { WriteSoundsOn(r, true); }},
      {"WriteBackground", [](Registry& r) { WriteBackground(r, 1); }},
      {"WriteSize", [](Registry& r) { WriteSize(r, 1); }},
  };
}

// Goes by the name alone: a new write must be listed under a name that starts with "Write", or the
// tests will treat it as a read.
bool isWrite(const Operation& op) { return std::string(op.name).starts_with("Write"); }

class RegUnitMemory : public ::testing::Test {
 protected:
  void plantEverySetting() {
    registry.setValue(kSettingsKey, "Ship Dir", MemoryValue::string("C:\\Fleet"));
    registry.setValue(kSettingsKey, "Allow Same", MemoryValue::dword(1));
    registry.setValue(kSettingsKey, "Sounds On", MemoryValue::dword(0));
    registry.setValue(kSettingsKey, "Background", MemoryValue::dword(2));
    registry.setValue(kSettingsKey, "Size", MemoryValue::dword(1));
    registry.setValue(kSettingsKey, "Other Monitors", MemoryValue::dword(1));
    registry.setValue(kShipFilesKey, "Ship1", MemoryValue::string("a.shp"));
    // The list writes in allOperations store a single entry, so this second one makes them go
    // through their deletion step as well.
    registry.setValue(kShipFilesKey, "Ship2", MemoryValue::string("stale.shp"));
    registry.setValue(kPlanetsKey, "Planet1", MemoryValue::string("p.bmp"));
    registry.setValue(kPlanetsKey, "Planet2", MemoryValue::string("stale.bmp"));
  }

  MemoryRegistry registry;
};

TEST_F(RegUnitMemory, NoOperationLeavesAKeyOpen) {
  plantEverySetting();
  // The operations share one registry and the reads come first, so they see the planted values
  // before the writes replace them.
  for (const auto& op : allOperations()) {
    SCOPED_TRACE(op.name);
    op.run(registry);
    EXPECT_EQ(registry.openKeyCount(), 0);
  }
}

// A key that cannot be opened or created fails a write as surely as a refused value.
TEST_F(RegUnitMemory, EveryFailedWriteRaisesAfterTheKeyIsReleasedAndChangesNothing) {
  // Pointers to the two switches let one loop turn either failure on before the writes and off
  // again after them.
  const struct {
    const char* failure;
    void (MemoryRegistry::*stage)(bool);
  } failures[] = {{"values refused", &MemoryRegistry::failValueWrites}, {"keys refused", &MemoryRegistry::refuseKeys}};
  plantEverySetting();
  for (const auto& failure : failures) {
    (registry.*failure.stage)(true);
    for (const auto& op : allOperations()) {
      if (!isWrite(op)) continue;
      SCOPED_TRACE(std::string(failure.failure) + ", " + op.name);
      try {
        op.run(registry);
        // Records the failure without leaving the test, so the remaining operations still run.
        ADD_FAILURE() << "no RegistryError";
      } catch (const RegistryError&) {
        // By the time the handler runs, unwinding has destroyed the operation's locals, so zero
        // shows that the key was released on the way out.
        EXPECT_EQ(registry.openKeyCount(), 0);
      }
    }
    (registry.*failure.stage)(false);
    EXPECT_EQ(registry.value(kSettingsKey, "Ship Dir"), MemoryValue::string("C:\\Fleet")) << failure.failure;
    // A completed WriteShipList with its one entry would have deleted Ship2, so its presence shows
    // that the deletion did not happen either.
    EXPECT_EQ(registry.value(kShipFilesKey, "Ship2"), MemoryValue::string("stale.shp")) << failure.failure;
  }
}

TEST_F(RegUnitMemory, FailingDeleteOfAStaleEntryRaises) {
  plantEverySetting();
  registry.failValueWrites(true);
  // An empty list has no entry to store, so only the refused deletion of Ship1 can raise here.
  EXPECT_THROW(WriteShipList(registry, {}), RegistryError);
  EXPECT_EQ(registry.value(kShipFilesKey, "Ship1"), MemoryValue::string("a.shp"));
}

TEST_F(RegUnitMemory, WrongTypedNumberRaisesAfterTheKeyIsReleased) {
  registry.setValue(kSettingsKey, "Sounds On", MemoryValue::string("yes"));
  bool flag = true;
  try {
    ReadSoundsOn(registry, flag);
    ADD_FAILURE() << "no RegistryError";
  } catch (const RegistryError&) {
    // The wrong type is found while the key is open, so this covers the exceptional way out of a
    // read.
    EXPECT_EQ(registry.openKeyCount(), 0);
  }
}

TEST_F(RegUnitMemory, WhenKeysCannotBeOpenedReadsAreFalse) {
  plantEverySetting();
  registry.refuseKeys(true);
  // Writes are left out because they raise when keys are refused; to a read, a refused key is the
  // same as a missing one.
  for (const auto& op : allOperations()) {
    if (isWrite(op)) continue;
    SCOPED_TRACE(op.name);
    EXPECT_NO_THROW(op.run(registry));
  }
  // The loop drops the results, so one read is repeated here for its return value, although its
  // entries are planted.
  Strings ships;
  EXPECT_FALSE(ReadShipList(registry, ships));
}

TEST_F(RegUnitMemory, ReadsFindValuesWrittenInAnotherCase) {
  // The paths and the value names differ from the store's own only in letter case, and the lookup
  // must ignore it for both, as the Windows registry does.
  registry.setValue("software\\KESTWICK\\orvanel screen saver\\ship files", "SHIP1", MemoryValue::string("a.shp"));
  registry.setValue("SOFTWARE\\Kestwick\\Orvanel Screen Saver", "allow same", MemoryValue::dword(1));
  Strings ships;
  bool allowSame = false;
  EXPECT_TRUE(ReadShipList(registry, ships));
  EXPECT_TRUE(ReadAllowSame(registry, allowSame));
  EXPECT_EQ(ships, Strings{"a.shp"});
  EXPECT_TRUE(allowSame);
}

TEST(MemoryRegistry, OpenKeyCreatesParentsOnlyWhenAsked) {
  MemoryRegistry registry;
  // Without permission to create, a missing path gives null and leaves no parent key behind.
  EXPECT_EQ(registry.openKey("A\\B\\C", false), nullptr);
  EXPECT_FALSE(registry.hasKey("A"));
  {
    // The key counts as open for as long as this pointer lives; the end of the block takes the
    // count from 1 back to 0.
    auto key = registry.openKey("A\\B\\C", true);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(registry.openKeyCount(), 1);
    key->writeString("s", "text");
    // Deleting a name that does not exist is no error.
    key->deleteValue("never there");
  }
  EXPECT_EQ(registry.openKeyCount(), 0);
  EXPECT_TRUE(registry.hasKey("A\\B"));
  EXPECT_EQ(registry.valueNames("A\\B\\C"), Strings{"s"});
  // A\B came into being only as a parent, so it exists without values.
  EXPECT_TRUE(registry.valueNames("A\\B").empty());
}

TEST(MemoryRegistry, ReadsCheckTheValueType) {
  MemoryRegistry registry;
  registry.setValue("K", "bin", MemoryValue::binary("xy"));
  registry.setValue("K", "num", MemoryValue::dword(3));
  registry.setValue("K", "exp", MemoryValue::expandString("%X%"));
  auto key = registry.openKey("K", false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->valueType("bin"), RegistryValueType::Other);
  // Asking for the type of an absent name does not raise, so a caller can tell Missing from Other
  // before it reads.
  EXPECT_EQ(key->valueType("none"), RegistryValueType::Missing);
  // Both text types are readable as strings, and %X% is returned unexpanded.
  EXPECT_EQ(key->readString("exp"), "%X%");
  EXPECT_EQ(key->readInteger("num"), 3);
  EXPECT_THROW(key->readString("bin"), RegistryError);
  EXPECT_THROW(key->readString("num"), RegistryError);
  // An absent value raises just as a wrong type does, so a caller that wants false for it has to
  // check the type first.
  EXPECT_THROW(key->readString("none"), RegistryError);
  EXPECT_THROW(key->readInteger("exp"), RegistryError);
  EXPECT_THROW(key->readInteger("none"), RegistryError);
}

}  // namespace
}  // namespace orvanel
