#include "platform/win32/win32_platform.h"

#include "platform/win32/cng_crypto.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_file_icons.h"
#include "platform/win32/win32_file_versions.h"
#include "platform/win32/win32_keyboard.h"
#include "platform/win32/win32_memory.h"
#include "platform/win32/win32_network.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_perf_counters.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_system_figures.h"
#include "platform/win32/win32_user_registry.h"
#include "platform/win32/win32_wmi.h"

namespace platform::win32 {

struct Win32Platform::Families {
  Win32SystemFigures system;
  Win32PerfCounters counters;
  Win32Drives drives;
  Win32Os os;
  Win32Wmi wmi;
  RegistrySettingsStore settings;
  CngCrypto crypto;
  Win32Memory memory;
  Win32Keyboard keyboard;
  Win32FileVersions files;
  Win32Network network;
  Win32Processes processes;
  Win32FileIcons icons;
  Win32UserRegistry registry;
};

Win32Platform::Win32Platform() : families_(std::make_unique<Families>()) {}
Win32Platform::~Win32Platform() = default;

Platform Win32Platform::AsPlatform() {
  return Platform{families_->system, families_->counters, families_->drives, families_->os, families_->wmi,
                  families_->settings, families_->crypto, families_->memory, families_->keyboard,
                  families_->files, families_->network, families_->processes, families_->icons,
                  families_->registry};
}

}  // namespace platform::win32
