#pragma once
// The small progress window of a memory optimization run: a message above a
// gradient bar that counts the 50 MB blocks.
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/vk_bar.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace optimizer {

class Form2 : public ui::Form {
 public:
  Form2();

  // Prepares the window for a run of `blockCount` blocks and shows it without
  // waiting. The window takes the main window's colours and the look of its
  // first bar, `model`.
  void ShowRun(std::string_view appTitle, std::string_view message, ui::Color backColor, ui::Color textColor,
               const controls::vkBar& model, std::int64_t blockCount);
  void SetStep(std::int64_t block) { vkBar1.SetValue(static_cast<double>(block)); }

  ui::Label Label1{*this, "Label1"};
  controls::vkBar vkBar1{*this, "vkBar1"};

 private:
  // Centred and above every other window, without taking the activation.
  void ShowOnTop();
};

// The text above the bar: the program's title, a blank line, the message.
std::string ProgressText(std::string_view appTitle, std::string_view message);

}  // namespace optimizer
