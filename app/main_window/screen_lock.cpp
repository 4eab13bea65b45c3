// The screen lock from the main window: "Lock Computer" starts Vesrin,
// the options page changes its password, and the program stands back while
// the lock is up.
#include <string>

#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

// Language keys of the texts handed to the lock.
constexpr std::string_view kPromptKey = "405", kWrongPasswordKey = "406", kLockedAtKey = "407",
                           kLockedForKey = "408";

}  // namespace

void Form5::LockComputer() {
  screenLock_.Launch(lock::HandOverTexts{LanguageText(kPromptKey), LanguageText(kWrongPasswordKey),
                                         LanguageText(kLockedAtKey), LanguageText(kLockedForKey)},
                     settings_.lockPassword);
}

// While the lock is up no action key of ours may open a window over it; they
// come back with the desktop.
void Form5::LockStateChanged(bool locked) {
  // No window of ours stays on top of the lock.
  if (monitor_window::Form13* monitor = monitor_ ? monitor_->Window() : nullptr) {
    if (locked)
      monitor->Hide();
    else
      monitor->Show();
  }
  if (locked) {
    actionKeys_.Switch(false);
  } else if (Options.ActionKeysOn()) {
    actionKeys_.Switch(true);
  }
}

void Form5::ChangeLockPassword() {
  // Made anew at every opening: empty boxes, the password as it is now.
  form3_ = std::make_unique<lock::Form3>(platform_.crypto, settings_.lockPassword, PasswordIterations,
                                         [this](const std::string& hash) {
    settings_.lockPassword = hash;
    // Kept at once: a crash before exit must not bring the old password back.
    platform::SettingsSection(platform_.settings, std::string(common::kSettingsApplication), std::string(settings::kSettingsSection))
        .Write("VesrinPassword", hash);
  });
  form3_->SetCaption(Options.Label11[2].Caption());
  form3_->ApplyColours(DialogColours());
  language_.ApplyToDialog(*form3_);
  form3_->ShowModal();
  ui::DoEvents();
}

}  // namespace app
