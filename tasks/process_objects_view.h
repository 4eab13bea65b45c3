#pragma once
// The modules or the open registry keys of one process, chosen from a
// drop-down of the rows of a page's main list. The task manager's page and
// the connections page each keep one over their own controls:
//   ListView6  the modules: path, description, company, size, version, copyright
//   ListView8  the registry keys the process holds open, each once
//   Combo6     the names of the main list's rows, in list order
//   Combo7     (hidden) the process ID of each Combo6 entry, at the same place
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_versions.h"
#include "platform/process_objects.h"
#include "platform/processes.h"
#include "tasks/icon_cache.h"
#include "tasks/opened_handles.h"
#include "ui/controls.h"
#include "ui/list_view.h"

namespace tasks {

enum class ObjectsMode { Modules = 1, RegistryKeys = 2 };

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
  // The process of the chosen Combo6 entry; empty when none is chosen or
  // its ID is not a number.
  std::optional<platform::ProcessId> ChosenProcess() const;

  // Fills ListView6 (modules, with their icons) or ListView8 (open keys)
  // with what process `id` holds now; the other list is emptied.
  void ShowProcessObjects(platform::ProcessId id, ObjectsMode mode);
  // ShowProcessObjects for the chosen Combo6 entry, both lists empty when
  // none is chosen; answers the chosen process.
  std::optional<platform::ProcessId> ShowChosenProcessObjects(ObjectsMode mode);
  // True when the trimmed name is empty or already a row of ListView8,
  // ignoring case.
  bool IsKeyListed(std::string_view name) const;

  // Forgets the last handle snapshot (a view without keys needs none).
  void DropHandles() { handles_.reset(); }
  // Empties both lists and both drop-downs.
  void Clear();

 private:
  void ListModules(platform::ProcessId id);
  void ListKeys(platform::ProcessId id);

  ui::ListView& modules_;
  ui::ListView& keys_;
  ui::ComboBox& names_;
  ui::ComboBox& ids_;
  ProcessObjectsSources sources_;
  std::unique_ptr<clsOpenedHandles> handles_;
};

}  // namespace tasks
