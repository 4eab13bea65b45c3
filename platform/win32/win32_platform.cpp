#include "platform/win32/win32_platform.h"

#include "platform/win32/cng_crypto.h"
#include "platform/win32/settings_store_choice.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_display_modes.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_file_icons.h"
#include "platform/win32/win32_file_trust.h"
#include "platform/win32/win32_file_versions.h"
#include "platform/win32/win32_key_filter.h"
#include "platform/win32/win32_keyboard.h"
#include "platform/win32/win32_launcher.h"
#include "platform/win32/win32_local_clock.h"
#include "platform/win32/win32_memory.h"
#include "platform/win32/win32_memory_trim.h"
#include "platform/win32/win32_network.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_perf_counters.h"
#include "platform/win32/win32_power.h"
#include "platform/win32/win32_process_objects.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_programs.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_scheduled_tasks.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_shell_extras.h"
#include "platform/win32/win32_shell_windows.h"
#include "platform/win32/win32_system_figures.h"
#include "platform/win32/win32_system_policy.h"
#include "platform/win32/win32_tcp_tables.h"
#include "platform/win32/win32_web.h"
#include "platform/win32/win32_wmi.h"

namespace platform::win32 {

struct Win32Platform::Families {
  Win32SystemFigures system;
  Win32PerfCounters counters;
  Win32Drives drives;
  Win32Os os;
  Win32Wmi wmi;
  std::unique_ptr<SettingsStore> settings = OpenSettingsStore();
  CngCrypto crypto;
  Win32Memory memory;
  Win32Keyboard keyboard;
  Win32FileVersions files;
  Win32Network network;
  Win32ShellWindows shell;
  Win32SystemPolicy policy;
  Win32KeyFilter keyFilter;
  Win32Programs programs;
  Win32LocalClock clock;
  Win32ShellExtras extras;
  Win32DisplayModes display;
  Win32Power power;
  Win32Processes processes;
  Win32FileIcons icons;
  Win32Services services;
  Win32Registry registry;
  Win32Shell shellFolders;
  Win32ProcessObjects processObjects;
  Win32TcpTables tcp;
  Win32Launcher launcher;
  Win32Web web;
  Win32Clipboard clipboard;
  Win32ScheduledTasks scheduledTasks;
  Win32MemoryTrim trim;
  Win32FileTrust trust;
};

Win32Platform::Win32Platform() : families_(std::make_unique<Families>()) {}
Win32Platform::~Win32Platform() = default;

Platform Win32Platform::AsPlatform() {
  return Platform{families_->system, families_->counters, families_->drives, families_->os, families_->wmi,
                  *families_->settings, families_->crypto, families_->memory, families_->keyboard,
                  families_->files, families_->network, families_->shell, families_->policy,
                  families_->keyFilter, families_->programs, families_->clock, families_->extras,
                  families_->display, families_->power, families_->processes,
                  families_->icons, families_->services, families_->registry,
                  families_->shellFolders, families_->processObjects, families_->tcp,
                  families_->launcher, families_->web, families_->clipboard,
                  families_->scheduledTasks, families_->trim, families_->trust};
}

}  // namespace platform::win32
