/*
 * Puts a colour's text on the clipboard and, when PutText returns a system error, shows it in an
 * exclamation message box.
 */
#include "skineditor/colour_copy.h"

#include <optional>

#include "ui/app.h"

namespace skineditor {

void CopyColourText(platform::Clipboard& clipboard, std::string_view text) {
  if (const std::optional<platform::SystemError> refusal = clipboard.PutText(text))
    ui::MsgBox("The colour could not be copied to the clipboard.\r" + platform::ErrorLine(*refusal),
               ui::mb::Exclamation, ui::AppTitle());
}

}  // namespace skineditor
