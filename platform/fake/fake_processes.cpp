/*
 * Keeps a scripted process table and answers the program's questions about it, counting each one.
 * Every per-process read goes through Readable, which counts the query and hides unreadable or
 * missing processes. Advance moves the clock and adds user time to chosen processes. Terminate and
 * SetPriorityClass compare a nonzero creation time against the stored one, so a stale handle to a
 * reused id gets no effect.
 */
#include "platform/fake/fake_processes.h"

#include <algorithm>

namespace platform::fake {

FakeProcess& FakeProcesses::Add(ProcessId id, std::string name, ProcessId parent, std::string path) {
  FakeProcess process;
  process.entry.id = id;
  process.entry.parentId = parent;
  process.entry.threads = 4;
  process.entry.name = std::move(name);
  // A creation time just before now. Callers of Terminate and SetPriorityClass must pass this
  // value, or zero, for the process to match.
  process.times.creation = now - 1000;
  process.memory = ProcessMemory{100, 8 << 20, 4 << 20, 2 << 20, 3 << 20};
  process.imagePath = std::move(path);
  // The reference points into table, so a later Add or End may move it.
  return table.emplace_back(std::move(process));
}

FakeProcess* FakeProcesses::Find(ProcessId id) {
  const auto it = std::find_if(table.begin(), table.end(), [id](const FakeProcess& p) { return p.entry.id == id; });
  return it == table.end() ? nullptr : &*it;
}

void FakeProcesses::End(ProcessId id) {
  // Removes every entry with this id, not just the first.
  std::erase_if(table, [id](const FakeProcess& p) { return p.entry.id == id; });
}

void FakeProcesses::Advance(std::uint64_t units, const std::map<ProcessId, double>& busy) {
  now += units;
  for (auto [id, share] : busy)
    if (FakeProcess* process = Find(id)) process->times.user += static_cast<std::uint64_t>(share * units);
}

FakeProcess* FakeProcesses::Readable(ProcessId id) {
  // Counted even when the process is missing or unreadable.
  ++processQueries[id];
  FakeProcess* process = Find(id);
  return process && process->readable ? process : nullptr;
}

std::optional<std::vector<ProcessEntry>> FakeProcesses::Snapshot() {
  // Counted before the failure check, so failed snapshots are counted too.
  ++snapshots;
  if (snapshotFails) return std::nullopt;
  std::vector<ProcessEntry> entries;
  entries.reserve(table.size());
  for (const FakeProcess& process : table) {
    ProcessEntry& entry = entries.emplace_back(process.entry);
    // Times and memory come from the process's own fields, not from those stored in entry.
    entry.times = process.times;
    entry.memory = process.memory;
  }
  return entries;
}

std::optional<ProcessTimes> FakeProcesses::Times(ProcessId id) {
  const FakeProcess* process = Readable(id);
  return process ? std::optional(process->times) : std::nullopt;
}

std::optional<std::uint32_t> FakeProcesses::PriorityClass(ProcessId id) {
  const FakeProcess* process = Readable(id);
  return process ? std::optional(process->priorityClass) : std::nullopt;
}

std::string FakeProcesses::ImagePath(ProcessId id) {
  // Also counted in processQueries through Readable.
  ++imagePathReads[id];
  const FakeProcess* process = Readable(id);
  return process ? process->imagePath : std::string();
}

std::string FakeProcesses::OwnerSid(ProcessId id) {
  const FakeProcess* process = Readable(id);
  return process ? process->ownerSid : std::string();
}

std::string FakeProcesses::AccountName(const std::string& sid) {
  ++accountLookups;
  const auto it = accounts.find(sid);
  return it == accounts.end() ? std::string() : it->second;
}

std::optional<std::uint32_t> FakeProcesses::SessionId(ProcessId id) {
  const FakeProcess* process = Readable(id);
  return process ? std::optional(process->session) : std::nullopt;
}

Termination FakeProcesses::Terminate(ProcessId id, std::uint64_t creation) {
  const FakeProcess* process = Find(id);
  // Bypasses Readable, so terminations are not counted as queries. Creation zero matches any
  // instance, and a mismatch reports the process as gone.
  if (!process || (creation != 0 && process->times.creation != creation)) return {Termination::Outcome::Gone, {}};
  if (!process->terminable) return {Termination::Outcome::Refused, SystemError{5, "Access is denied."}};
  // Only successful terminations are recorded, and the process then leaves table.
  terminated.push_back(id);
  End(id);
  return {};
}

std::optional<std::uint32_t> FakeProcesses::SetPriorityClass(ProcessId id, std::uint32_t priorityClass,
                                                             std::uint64_t creation) {
  FakeProcess* process = Readable(id);
  if (!process) return std::nullopt;
  if (creation != 0 && process->times.creation != creation) return std::nullopt;
  const auto instead = process->grantedInstead.find(priorityClass);
  // A class listed in grantedInstead is replaced by its mapped class. The stored and returned
  // class is what was granted, not what was asked.
  process->priorityClass = instead == process->grantedInstead.end() ? priorityClass : instead->second;
  return process->priorityClass;
}

std::optional<ProcessId> FakeProcesses::WindowProcess(std::uintptr_t window) {
  // The first window with this handle gives the answer.
  for (const TopWindow& top : windows)
    if (top.handle == window) return top.processId;
  return std::nullopt;
}

}  // namespace platform::fake
