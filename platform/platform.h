#pragma once
// Every operating-system family the programs use, handed to them as one bundle
// so that tests can pass the in-memory fakes instead of the real calls.
#include "platform/crypto.h"
#include "platform/drives.h"
#include "platform/file_versions.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/network.h"
#include "platform/os.h"
#include "platform/perf_counters.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/settings_store.h"
#include "platform/system_figures.h"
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
  Services& services;
  Registry& registry;
  Shell& shell;
};

}  // namespace platform
