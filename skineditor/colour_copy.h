#pragma once
// The colour tools' "copy": a colour's text put on the clipboard.
#include <string_view>

#include "platform/clipboard.h"

namespace skineditor {

// A clipboard that another program holds refuses the text; the user is told
// the system's reason, since a paste would bring back something else.
void CopyColourText(platform::Clipboard& clipboard, std::string_view text);

}  // namespace skineditor
