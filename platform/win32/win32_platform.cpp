#include "platform/win32/win32_platform.h"

#include "platform/win32/cng_crypto.h"
#include "platform/win32/settings_store_choice.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_file_versions.h"
#include "platform/win32/win32_keyboard.h"
#include "platform/win32/win32_memory.h"
#include "platform/win32/win32_network.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_perf_counters.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system_figures.h"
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
  Win32Services services;
  Win32Registry registry;
  Win32Shell shell;
};

Win32Platform::Win32Platform() : families_(std::make_unique<Families>()) {}
Win32Platform::~Win32Platform() = default;

Platform Win32Platform::AsPlatform() {
  return Platform{families_->system, families_->counters, families_->drives, families_->os, families_->wmi,
                  *families_->settings, families_->crypto, families_->memory, families_->keyboard,
                  families_->files, families_->network, families_->services,
                  families_->registry, families_->shell};
}

}  // namespace platform::win32
