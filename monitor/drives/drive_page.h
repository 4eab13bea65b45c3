#pragma once
// The drive page, Frame1(1): the drive list and, for the chosen drive, its
// type, label, serial number, space with the usage bar, clusters, sector
// sizes and file system. Timer2 refreshes it while it is shown.
#include <string>

#include "app/page.h"
#include "common/numbers.h"
#include "controls/vk_bar.h"
#include "i18n/language_texts.h"
#include "platform/drives.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace monitor {

class DrivePage final : public app::Page {
 public:
  DrivePage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Drives& drives, ui::Timer& Timer2,
            const common::NumberSeparators& separators);

  // The system's drives into Drive1, the first fixed drive C: chosen.
  void FillDriveList();
  // The refresh of Timer2: the chosen drive again, or C: when it cannot be read.
  void Timer2_Timer();
  void ShowDriveInfo(const std::string& drive);

  void ApplyLayout(const app::PageLayout& layout) override;
  // Timer2 runs while the page is shown; the page shows fresh figures at once.
  void Shown() override;
  void Hidden() override { timer2_.SetEnabled(false); }

  ui::ComboBox Drive1;
  ui::Frame Shape3;
  ui::ControlArray<ui::Label> Label10;
  ui::ControlArray<controls::vkBar> vkBar1;

 private:
  void Drive1_Change();
  // Shows the chosen drive when its files can be listed; otherwise chooses C:.
  void ShowOrFallBack();

  const i18n::LanguageTexts& texts_;
  platform::Drives& drives_;
  ui::Timer& timer2_;
  const common::NumberSeparators& separators_;
};

}  // namespace monitor
