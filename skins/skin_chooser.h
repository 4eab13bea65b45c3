#pragma once
// The skin list of the options page: fills it from the "Skins" folder,
// applies the chosen skin, refreshes the list and starts the skin editor.
#include <functional>
#include <string>
#include <string_view>

#include "platform/os.h"
#include "skins/skin_applier.h"
#include "ui/controls.h"

namespace skins {

inline constexpr std::string_view kNoSkin = "None";

class SkinChooser {
 public:
  // The list and its two buttons: one fills the list again, the other
  // starts the skin editor. Their clicks are the chooser's.
  struct Controls {
    ui::ComboBox& list;
    ui::CommandButton& refresh;
    ui::CommandButton& editor;
  };
  SkinChooser(const Controls& controls, SkinApplier& applier, platform::Os& os);

  // The list at start: "None" and every skin folder, the one named by the
  // "Skin" setting chosen (without regard to case), which applies it; the
  // first entry when none matches.
  void FillAtStart(std::string_view setting);
  // Fills the list again and keeps the choice; the skin is not applied again.
  void FillSkinList();
  // The list's choice changed.
  void Combo2_Click();
  // The refresh button and the editor button.
  void Command13_Click();
  void Command14_Click();

  // "None" or the chosen folder's name as the list shows it; saved as "Skin".
  const std::string& SkinName() const { return skinName_; }

 private:
  void Fill();

  ui::ComboBox& list_;
  SkinApplier& applier_;
  platform::Os& os_;
  std::string skinName_;
};

}  // namespace skins
