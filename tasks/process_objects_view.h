#pragma once
// The modules or the open registry keys of one process, chosen from a
// drop-down of the rows of a page's main list. The task manager's page and
// the connections page each keep one over their own controls:
//   ListView6  the modules: path, description, company, size, version, copyright
//   ListView8  the registry keys the process holds open, each once
//   Combo6     the names of the main list's rows, in list order
//   Combo7     (hidden) the process ID of each Combo6 entry, at the same place
// An entry stands for its row by the row's key, never by a position: with a
// filter typed or the tree folded, the list shows its rows at other places
// than the drop-down, which lists every row.
// Another process's modules (their files may live on a far share) and its
// handles are read on a thread of their own; the list fills in when they
// are, and the latest choice wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_versions.h"
#include "platform/process_objects.h"
#include "platform/processes.h"
#include "listutil/icon_cache.h"
#include "tasks/opened_handles.h"
#include "ui/background_task.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace tasks {

enum class ObjectsMode { Modules = 1, RegistryKeys = 2 };

// A module row starts with the module's full path.
inline constexpr int kModulePathColumn = 1;

// What the view needs from the machine.
struct ProcessObjectsSources {
  platform::Processes& processes;
  platform::ProcessObjects& objects;
  platform::FileVersions& files;
  IconCache& icons;
  std::string windowsFolder;  // with a trailing "\"
};

class ProcessObjectsView {
 public:
  ProcessObjectsView(ui::ListView& ListView6, ui::ListView& ListView8, ui::ComboBox& Combo6, ui::ComboBox& Combo7,
                     ProcessObjectsSources sources);

  // The lists' columns and looks (once, at start).
  void AddColumns();

  // Combo6 gets the row texts of `list`, Combo7 the IDs in its `idColumn`;
  // the module list is emptied.
  void FillProcessCombo(const ui::ListView& list, int idColumn);
  // Chooses the entry of the row `key` (none for a key it does not list),
  // which lists what its process holds as a choice by the user does.
  void ChooseRow(std::string_view key);
  // The key of the chosen entry's row; "" when none is chosen.
  const std::string& ChosenRow() const;
  // The process of the chosen Combo6 entry; empty when none is chosen or
  // its ID is not a number.
  std::optional<platform::ProcessId> ChosenProcess() const;

  // Empties both lists, then fills ListView6 (modules, with their icons) or
  // ListView8 (open keys) with what process `id` holds, once it is read. A
  // listing still under way is dropped.
  void ShowProcessObjects(platform::ProcessId id, ObjectsMode mode);
  // A listing is being read.
  bool Listing() const { return listing_.Running(); }
  // ShowProcessObjects for the chosen Combo6 entry, both lists empty when
  // none is chosen; answers the chosen process.
  std::optional<platform::ProcessId> ShowChosenProcessObjects(ObjectsMode mode);
  // True when the trimmed name is empty or already a row of ListView8,
  // ignoring case.
  bool IsKeyListed(std::string_view name) const;

  // Empties both lists and both drop-downs; a listing under way is dropped.
  void Clear();

 private:
  struct Module {
    std::string path;
    platform::FileInfo info;
  };
  // On the listing's thread; they hold only the system's objects.
  static std::vector<Module> ReadModules(const ProcessObjectsSources& sources, platform::ProcessId id);
  static std::vector<std::string> ReadKeys(const ProcessObjectsSources& sources, platform::ProcessId id);
  void ShowModules(std::vector<Module> modules);
  void ShowKeys(const std::vector<std::string>& names);

  ui::ListView& modules_;
  ui::ListView& keys_;
  ui::ComboBox& names_;
  ui::ComboBox& ids_;
  std::vector<std::string> rowKeys_;  // the row of each entry, at the same place
  ProcessObjectsSources sources_;
  ui::BackgroundTask listing_;  // last: a listing under way is let go first
};

}  // namespace tasks
