#pragma once
// The process list as a tree: each process under the process that started
// it. A process names its parent by ID only, and IDs are given again once a
// process ends, so a parent must also have been created before its child:
// a process that took a dead parent's ID never adopts the orphans.
#include <string>
#include <vector>

#include "tasks/process_list.h"
#include "ui/list_view.h"

namespace tasks {

// The key of the row the process of `key` stands under, "" for none: the row
// of its parent ID, when that process is known to be older.
std::string ParentKeyOf(const ui::ListView& list, const ProcessList& processes, const std::string& key);

// Gives every row of the list its parent row, for the list's outline.
void LinkProcessTree(ui::ListView& list, const ProcessList& processes);

// The process of `key` and every process under it, each after all of its
// own descendants: the order in which a tree is ended, so that no process
// outlives its parent long enough to start another.
std::vector<std::string> TreeEndOrder(const ui::ListView& list, const ProcessList& processes, const std::string& key);

}  // namespace tasks
