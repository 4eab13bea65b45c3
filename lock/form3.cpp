/*
 * Builds the password change dialog in code and checks its three boxes on OK. The old password
 * must verify against storedHash_, and the two new ones must match, before HashPassword makes the
 * new hash. A new hash replaces storedHash_ and goes to save_ before the dialog unloads. Any
 * failure clears all three boxes and starts again at the old password.
 */
#include "lock/form3.h"

#include <optional>
#include <tuple>

#include "password/password_hash.h"
#include "ui/app.h"

namespace lock {
namespace {

// Twips.
constexpr int kWidth = 5640, kHeight = 2490;
constexpr int kBoxLeft = 120, kBoxWidth = 3660, kBoxHeight = 330, kRowHeight = 600;
constexpr int kButtonLeft = 4020, kButtonWidth = 1335, kButtonHeight = 375;

constexpr std::string_view kNoSaltText =
    "The system gave no random numbers to protect the new password with.\r"
    "The password is not changed; the old one stays.";

}  // namespace

Form3::Form3(platform::Crypto& crypto, std::string storedHash, std::uint32_t iterations, SaveHash save)
    : ui::Form("Form3"), crypto_(crypto), storedHash_(std::move(storedHash)), iterations_(iterations),
      save_(std::move(save)) {
  ui::WindowStyle style;
  style.border = ui::BorderStyle::FixedToolWindow;
  style.minButton = false;
  style.maxButton = false;
  style.showInTaskbar = false;
  SetStyle(style);
  Move(0, 0, kWidth, kHeight);

  const ui::Font boxFont{"MS Sans Serif", 9.75, true};
  // Rows start 90 twips down and stand 600 apart, each label above its box, so the boxes sit at
  // 345, 945 and 1545.
  int top = 90;
  // Enter in a box moves on to the next one, and from the last to OK.
  for (auto [label, box, caption, next] :
       {std::tuple<ui::Label*, ui::TextBox*, const char*, ui::Control*>{&Label1, &Text1, "Old Password:", &Text2},
        {&Label2, &Text2, "New Password:", &Text3},
        {&Label3, &Text3, "Repeat New Password:", &cmdOK}}) {
    label->SetCaption(caption);
    label->Move(kBoxLeft, top, kBoxWidth, 255);
    box->Move(kBoxLeft, top + 255, kBoxWidth, kBoxHeight);
    box->SetFont(boxFont);
    // The old password is as secret as the new one.
    box->SetPasswordChar('*');
    box->SetSelectAllOnFocus(true);
    box->OnKeyPress = [next = next](int& keyAscii) {
      if (keyAscii != '\r') return;
      // Zeroing the key stops the box from taking the Enter itself.
      keyAscii = 0;
      next->SetFocus();
    };
    top += kRowHeight;
  }
  cmdOK.SetCaption("OK");
  cmdOK.Move(kButtonLeft, 375, kButtonWidth, kButtonHeight);
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  // Cancel sits 120 twips below OK: 375 + 375 + 120 = 870.
  cmdCancel.Move(kButtonLeft, 375 + kButtonHeight + 120, kButtonWidth, kButtonHeight);
  cmdCancel.OnClick = [this] { Unload(); };
  OnLoad = [this] { CenterOnScreen(); };
}

void Form3::ApplyColours(const ui::DialogColours& colours) {
  SetBackColor(colours.back);
  // Boxes and labels share the dialog's back colour; only their text colours differ.
  for (ui::TextBox* box : {&Text1, &Text2, &Text3}) {
    box->SetBackColor(colours.back);
    box->SetForeColor(colours.text);
  }
  for (ui::Label* label : {&Label1, &Label2, &Label3}) {
    label->SetBackColor(colours.back);
    label->SetForeColor(colours.label);
  }
}

void Form3::cmdOK_Click() {
  // Both tests must pass, so a wrong old password and a mismatch take the same path.
  if (password::VerifyPassword(crypto_, storedHash_, Text1.Text()) && Text2.Text() == Text3.Text()) {
    if (const std::optional<std::string> hash = password::HashPassword(crypto_, Text2.Text(), iterations_)) {
      storedHash_ = *hash;
      // save_ may be empty; the hash is still kept in storedHash_.
      if (save_) save_(*hash);
      Unload();
      return;
    }
    // The boxes were right: only a silent clearing would leave the user
    // guessing which of them was wrong.
    ui::MsgBox(kNoSaltText, ui::mb::Exclamation, ui::AppTitle());
  }
  // Reached on a wrong old password, a mismatch, or a failed hash after its message.
  for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText("");
  Text1.SetFocus();
}

}  // namespace lock
