#pragma once
// Every operating-system family the programs use, handed to them as one bundle
// so that tests can pass the in-memory fakes instead of the real calls.
#include "platform/clipboard.h"
#include "platform/crypto.h"
#include "platform/display_modes.h"
#include "platform/drives.h"
#include "platform/file_icons.h"
#include "platform/file_trust.h"
#include "platform/file_versions.h"
#include "platform/key_filter.h"
#include "platform/keyboard.h"
#include "platform/launcher.h"
#include "platform/local_clock.h"
#include "platform/memory.h"
#include "platform/memory_trim.h"
#include "platform/network.h"
#include "platform/os.h"
#include "platform/perf_counters.h"
#include "platform/power.h"
#include "platform/process_objects.h"
#include "platform/processes.h"
#include "platform/programs.h"
#include "platform/registry.h"
#include "platform/scheduled_tasks.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/settings_store.h"
#include "platform/shell_extras.h"
#include "platform/shell_windows.h"
#include "platform/system_figures.h"
#include "platform/system_policy.h"
#include "platform/tcp_tables.h"
#include "platform/web.h"
#include "platform/wmi.h"

namespace platform {

struct Platform {
  SystemFigures& system;
  PerfCounters& counters;
  Drives& drives;
  Os& os;
  Wmi& wmi;
  SettingsStore& settings;
  Crypto& crypto;
  Memory& memory;
  Keyboard& keyboard;
  FileVersions& files;
  Network& network;
  ShellWindows& shell;
  SystemPolicy& policy;
  KeyFilter& keyFilter;
  Programs& programs;
  LocalClock& clock;
  ShellExtras& extras;
  DisplayModes& display;
  Power& power;
  Processes& processes;
  FileIcons& icons;
  Services& services;
  Registry& registry;
  // Known folders, files and environment strings.
  Shell& shellFolders;
  // The modules and open handles of processes.
  ProcessObjects& processObjects;
  // The TCP connection tables with their owning processes.
  TcpTables& tcp;
  // Opening the user's files, the program's own small files, the web.
  Launcher& launcher;
  Web& web;
  // A list row's text goes out through it.
  Clipboard& clipboard;
  // The tasks the scheduler starts, some of them at log-on or boot.
  ScheduledTasks& scheduledTasks;
  // Working sets and the standby list, emptied on the user's command.
  MemoryTrim& trim;
  // Who signed a program file, by the system's own check.
  FileTrust& trust;
};

}  // namespace platform
