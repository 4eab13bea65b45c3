#include "tasks/process_actions.h"

#include "common/ascii.h"
#include "common/debug_log.h"
#include "tasks/process_row.h"
#include "ui/app.h"

namespace tasks {
namespace {

constexpr std::string_view kRegeditName = "regedit.exe";
constexpr std::string_view kRegeditKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit";
constexpr std::string_view kLastKeyValue = "LastKey";

}  // namespace

platform::Termination KillProcess(platform::Processes& processes, platform::ProcessId id, std::uintptr_t window,
                                  std::uint64_t creation) {
  if (window != 0) id = processes.WindowProcess(window).value_or(0);
  if (id == 0) return {platform::Termination::Outcome::Gone, {}};
  // Without the privilege only the user's own processes can be ended; the
  // refusal that follows is what the user is told.
  common::Traced(processes.EnableDebugPrivilege(), "enabling the debug privilege");
  return processes.Terminate(id, creation);
}

void EndRefusals::Note(const platform::Termination& termination, std::string_view name, platform::ProcessId id) {
  if (termination.outcome != platform::Termination::Outcome::Refused) return;
  if (!text_.empty()) text_ += "\r\r";
  text_ += "The process \"" + std::string(name) + "\" (ID " + std::to_string(id) + ") could not be ended:\r" +
           platform::ErrorLine(termination.reason);
}

void EndRefusals::Tell() const {
  if (!text_.empty()) ui::MsgBox(text_, ui::mb::Exclamation, ui::AppTitle());
}

std::string SetProcessPriority(platform::Processes& processes, platform::ProcessId id,
                               std::uint32_t priorityClass, std::uint64_t creation) {
  const auto now = processes.SetPriorityClass(id, priorityClass, creation);
  return now ? std::string(PriorityName(*now)) : std::string();
}

std::uint32_t PriorityClassOfEntry(int index) {
  constexpr std::uint32_t kClasses[] = {platform::priority::Idle, platform::priority::Normal,
                                        platform::priority::High, platform::priority::RealTime};
  return index >= 0 && index < 4 ? kClasses[index] : platform::priority::Normal;
}

void EndProcessesByName(platform::Processes& processes, std::string_view name) {
  const auto snapshot = processes.Snapshot();
  if (!snapshot) return;
  const std::string user = processes.CurrentUserSid();
  const std::uint32_t session = processes.CurrentSessionId();
  for (std::size_t i = 1; i < snapshot->size(); ++i) {
    const platform::ProcessEntry& entry = (*snapshot)[i];
    if (!common::EqualsIgnoringCase(entry.name, name)) continue;
    if (processes.OwnerSid(entry.id) != user || processes.SessionId(entry.id) != session) continue;
    KillProcess(processes, entry.id, 0, entry.times.creation);
  }
}

std::string EndProcessQuestion(std::string_view text, std::string_view processName) {
  std::string question(text);
  question += processName;
  question += "';";
  return question;
}

RegistryShowing ShowInRegistry(platform::Processes& processes, platform::Registry& registry, platform::Os& os,
                               platform::Launcher& launcher, std::string_view registryKey) {
  std::string_view key = registryKey.substr(0, registryKey.find('\t'));
  if (key.find_first_not_of(' ') == std::string_view::npos) return RegistryShowing::NoKey;
  constexpr auto kUser = platform::registry_root::CurrentUser;
  const auto refuse = [] {
    ui::MsgBox("The registry editor cannot be told which key to open: its settings under\r"
               "HKEY_CURRENT_USER\\" + std::string(kRegeditKey) + "\rcannot be written.",
               ui::mb::Exclamation, ui::AppTitle());
    return RegistryShowing::NotHandedOver;
  };
  // The leading "\" is the editor's root node, whatever its localized name.
  const std::string lastKey = "\\" + std::string(key);
  const auto handOver = [&] {
    return registry.WriteString(kUser, kRegeditKey, kLastKeyValue, lastKey) == platform::RegistryWrite::Written;
  };
  // Written before the open editors are ended, so that a refusal spares
  // them, and again after, since an editor that ends writes its own key.
  if (!registry.CreateKey(kUser, kRegeditKey) || !handOver()) return refuse();
  EndProcessesByName(processes, kRegeditName);
  ui::DoEvents();
  if (!handOver()) return refuse();
  if (const std::optional<platform::SystemError> error =
          launcher.StartProgram(os.WindowsFolder() + std::string(kRegeditName), {})) {
    ui::MsgBox("The registry editor could not be started.\r" + platform::ErrorLine(*error), ui::mb::Critical,
               ui::AppTitle());
    return RegistryShowing::NotStarted;
  }
  return RegistryShowing::Shown;
}

}  // namespace tasks
