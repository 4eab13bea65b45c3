// Open handles of one process: kernel registry paths under their usual root
// names, only the chosen process opened, only keys asked for their names.
#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "tasks/opened_handles.h"

namespace tasks {
namespace {

struct KeyNameCase {
  const char* kernel;
  const char* shown;
};

TEST(GetKeyNameTest, TranslatesTheKernelRootsCaseSensitively) {
  const KeyNameCase cases[] = {
      {"\\REGISTRY\\MACHINE\\SYSTEM\\CURRENTCONTROLSET\\HARDWARE PROFILES\\CURRENT\\Software\\Fonts",
       "HKEY_CURRENT_CONFIG\\Software\\Fonts"},
      {"\\REGISTRY\\MACHINE\\SOFTWARE\\CLASSES\\.txt", "HKEY_CLASSES_ROOT\\.txt"},
      {"\\REGISTRY\\USER\\S-1-5-21-7-8-9-1000\\Software", "HKEY_USERS\\S-1-5-21-7-8-9-1000\\Software"},
      {"\\REGISTRY\\MACHINE\\SYSTEM\\ControlSet001", "HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet001"},
      {"\\REGISTRY\\MACHINE", "HKEY_LOCAL_MACHINE"},
      // As the system spells the classes key: no match for the classes root.
      {"\\REGISTRY\\MACHINE\\SOFTWARE\\Classes\\CLSID", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID"},
      {"\\REGISTRY\\User\\S-1-5-18", "\\REGISTRY\\User\\S-1-5-18"},
      {"\\Device\\HarddiskVolume2\\temp", "\\Device\\HarddiskVolume2\\temp"},
      {"", ""},
      // Every occurrence is replaced, not only a leading one.
      {"\\REGISTRY\\USER\\A|\\REGISTRY\\USER\\B", "HKEY_USERS\\A|HKEY_USERS\\B"},
  };
  for (const KeyNameCase& c : cases) EXPECT_EQ(clsOpenedHandles::GetKeyName(c.kernel), c.shown) << c.kernel;
}

TEST(EditorKeyNameTest, GivesTheRegistryEditorsNameOfAShownKey) {
  const KeyNameCase cases[] = {
      {"HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL", "HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL"},
      {"  HKEY_USERS\\S-1-5-18  ", "HKEY_USERS\\S-1-5-18"},
      // Kernel roots the case-sensitive translation left, as upper-cased rows show them.
      {"\\REGISTRY\\MACHINE\\SOFTWARE\\CLASSES", "HKEY_LOCAL_MACHINE\\SOFTWARE\\CLASSES"},
      {"\\REGISTRY\\USER\\S-1-5-21-7-8-9-1000\\SOFTWARE", "HKEY_USERS\\S-1-5-21-7-8-9-1000\\SOFTWARE"},
      {"\\Registry\\Machine\\System", "HKEY_LOCAL_MACHINE\\System"},
      {"\\REGISTRY\\MACHINE", "HKEY_LOCAL_MACHINE"},
      // Nothing the editor can open.
      {"\\REGISTRY\\MACHINEX\\A", ""},
      {"\\REGISTRY\\A\\{0C2A-11}\\ROOT", ""},
      {"\\REGISTRY", ""},
      {"", ""},
  };
  for (const KeyNameCase& c : cases) EXPECT_EQ(EditorKeyName(c.kernel), c.shown) << c.kernel;
}

class OpenedHandlesTest : public ::testing::Test {
 protected:
  platform::fake::FakeMachine machine;
};

TEST_F(OpenedHandlesTest, KeepsOnlyTheChosenProcessAndNamesOnlyItsKeys) {
  auto& objects = machine.processObjects;
  objects.AddHandle(100, 0x4, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");
  objects.AddHandle(200, 0x4, "Key", "\\REGISTRY\\USER\\S-1-5-18");
  objects.AddHandle(200, 0x8, "File", "\\Device\\NamedPipe\\blocks");
  objects.AddHandle(200, 0x10000000004ull, "Key", "\\REGISTRY\\MACHINE\\SYSTEM");
  objects.AddHandle(300, 0x4, "Key", "\\REGISTRY\\MACHINE\\HARDWARE");
  objects.AddHandle(200, 0xC, "Event").object.reset();  // gone before it could be duplicated

  clsOpenedHandles handles(machine.processes, objects);
  EXPECT_EQ(machine.processes.debugPrivilegeRequests, 1);
  handles.Refresh(200);

  EXPECT_EQ(objects.opened, std::vector<platform::ProcessId>{200}) << "no other process is opened";
  EXPECT_EQ(objects.namedTypesAsked, (std::vector<std::string>{"Key", "Key"})) << "the file is never asked";
  ASSERT_EQ(handles.Count(), 4);
  for (int i = 0; i < handles.Count(); ++i) EXPECT_EQ(handles.GetProcessID(i), 200u);
  EXPECT_EQ(handles.GetNameInformation(0), "Key");
  EXPECT_EQ(handles.GetObjectName(0), "HKEY_USERS\\S-1-5-18");
  EXPECT_EQ(handles.GetNameInformation(1), "File");
  EXPECT_EQ(handles.GetObjectName(1), "");
  EXPECT_EQ(handles.GetObjectName(2), "HKEY_LOCAL_MACHINE\\SYSTEM") << "a handle value beyond 32 bits";
  EXPECT_EQ(handles.GetNameInformation(3), "");
  EXPECT_EQ(handles.GetObjectName(4), "") << "an index past the end";
}

TEST_F(OpenedHandlesTest, AProcessThatCannotBeOpenedGivesEntriesWithoutNames) {
  auto& objects = machine.processObjects;
  objects.AddHandle(200, 0x4, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE");
  objects.AddHandle(200, 0x8, "Key", "\\REGISTRY\\MACHINE\\SYSTEM");
  objects.unopenable.insert(200);

  clsOpenedHandles handles(machine.processes, objects);
  handles.Refresh(200);
  EXPECT_EQ(objects.opened, std::vector<platform::ProcessId>{200}) << "tried once, not once per handle";
  ASSERT_EQ(handles.Count(), 2);
  EXPECT_EQ(handles.GetNameInformation(0), "");
  EXPECT_EQ(handles.GetObjectName(1), "");
}

}  // namespace
}  // namespace tasks
