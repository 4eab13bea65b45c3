#pragma once
// How well the texts of a window read: each caption, text box, list and tab
// that shows, with the contrast between its text colour and the colour the
// user sees behind the text (its own back colour when it paints one, the
// container's colour or picture when it lets it through).
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/types.h"

namespace readability {

struct Reading {
  std::string control;  // "Label21(7)", or "TarvelTab1 tab 2" for a tab's caption
  double ratio = 0;
};

// Every text of `form` that is showing now.
std::vector<Reading> ReadingsOf(const ui::Form& form);

// The readings below `least`, one line each, for a failure message; empty
// when every text reads well.
std::string Unreadable(const std::vector<Reading>& readings, double least = 4.5);

}  // namespace readability
