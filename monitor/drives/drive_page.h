#pragma once
// The drive page, Frame1(1): the drive list and, for the chosen drive, its
// type, label, serial number, space with the usage bar, clusters, sector
// sizes and file system. Timer2 refreshes it while it is shown. A drive may
// take seconds to answer (a network share, a sleeping disk, a card reader),
// so it is read on a thread of its own and the page fills in when it has.
#include <string>

#include "common/numbers.h"
#include "controls/vk_bar.h"
#include "i18n/language_texts.h"
#include "monitor/drives/drive_info.h"
#include "pages/page.h"
#include "platform/drives.h"
#include "ui/background_task.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace monitor {

class DrivePage final : public pages::Page {
 public:
  DrivePage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Drives& drives, ui::Timer& Timer2,
            const common::NumberSeparators& separators);

  // The system's drives into Drive1, the first fixed drive C: chosen.
  void FillDriveList();
  // The refresh of Timer2: the chosen drive again, or C: when it cannot be
  // read. A read still under way is not asked twice.
  void Timer2_Timer();
  void ShowDriveInfo(const DriveInfo& info);
  // A drive is being read.
  bool Reading() const { return read_.Running(); }

  void ApplyLayout(const pages::PageLayout& layout) override;
  void AddLanguageRows(i18n::TableBuilder& rows) const override;
  // Timer2 runs while the page is shown; the page shows fresh figures at once.
  void Shown() override;
  void Hidden() override { timer2_.SetEnabled(false); }

  ui::ComboBox Drive1;
  ui::Frame Shape3;
  ui::ControlArray<ui::Label> Label10;
  ui::ControlArray<controls::vkBar> vkBar1;

 private:
  void Drive1_Change();
  // Reads the chosen drive, then shows it when its files can be listed, or
  // chooses C: otherwise.
  void ShowOrFallBack();
  // Back on the window's thread: `drive` as it was read, unless the user
  // has chosen another one meanwhile.
  void ReadDone(const std::string& drive, bool listable, const DriveInfo& info);

  const i18n::LanguageTexts& texts_;
  platform::Drives& drives_;
  ui::Timer& timer2_;
  const common::NumberSeparators& separators_;
  ui::BackgroundTask read_;  // last: a read still waiting is let go first
};

}  // namespace monitor
