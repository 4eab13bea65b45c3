/*
 * Builds the parent links for the process list's outline and the order in which a tree of
 * processes is ended. Both rely on ParentKeyOf, which reads the row's parent ID and accepts it
 * only if that parent's row exists and its process is older, going by ProcessList's creation
 * times. LinkProcessTree applies it to every row. TreeEndOrder builds a map of children from it
 * and walks that map depth first.
 */
#include "tasks/process_tree.h"

#include <unordered_map>

#include "tasks/process_row.h"

namespace tasks {

std::string ParentKeyOf(const ui::ListView& list, const ProcessList& processes, const std::string& key) {
  const auto parentId = ParseProcessId(list.TextOf(key, kParentColumn));
  if (!parentId) return {};
  std::string parentKey = ProcessKey(*parentId);
  // A process that names itself as parent, or whose parent has no row, stands at the top.
  if (parentKey == key || !list.HasKey(parentKey)) return {};
  // A creation time that could not be read proves nothing either way.
  const std::uint64_t parentCreated = processes.CreationTime(parentKey);
  const std::uint64_t created = processes.CreationTime(key);
  // A child created at 500 whose parent ID's row was created at 800 belongs to a later process
  // that reused the ID, so it gets no parent. Equal times are refused as well.
  if (parentCreated == 0 || created == 0 || parentCreated >= created) return {};
  return parentKey;
}

void LinkProcessTree(ui::ListView& list, const ProcessList& processes) {
  list.ForEachKey([&](const std::string& key) { list.SetParentKey(key, ParentKeyOf(list, processes, key)); });
}

std::vector<std::string> TreeEndOrder(const ui::ListView& list, const ProcessList& processes, const std::string& key) {
  if (!list.HasKey(key)) return {};
  std::unordered_map<std::string, std::vector<std::string>> children;
  list.ForEachKey([&](const std::string& child) {
    std::string parent = ParentKeyOf(list, processes, child);
    if (!parent.empty()) children[std::move(parent)].push_back(child);
  });
  // Depth first, each process after its children. The creation times make
  // the links a tree, so no process is met twice.
  std::vector<std::string> order;
  // Each key is pushed twice: first with false to push its children above it, then with true so it
  // is output only after them. For A with children B and C, the order is C, B, A.
  std::vector<std::pair<std::string, bool>> stack{{key, false}};
  while (!stack.empty()) {
    auto [next, childrenDone] = std::move(stack.back());
    stack.pop_back();
    if (childrenDone) {
      order.push_back(std::move(next));
      continue;
    }
    stack.emplace_back(next, true);
    if (const auto found = children.find(next); found != children.end())
      for (const std::string& child : found->second) stack.emplace_back(child, false);
  }
  return order;
}

}  // namespace tasks
