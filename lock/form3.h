#pragma once
// The lock password's change dialog: the old password, the new one twice.
// Only the hash of a password is ever kept; the new hash is handed to
// `save` at once, so a crash cannot lose it. A password that cannot be
// hashed (no random salt to be had) is not taken, and the user is told.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/crypto.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/types.h"

namespace lock {

class Form3 final : public ui::Form {
 public:
  using SaveHash = std::function<void(const std::string& hash)>;
  // `storedHash`: the current password's hash, "" when there is none.
  Form3(platform::Crypto& crypto, std::string storedHash, std::uint32_t iterations, SaveHash save);
  // The skin's colours, as the other small dialogs take them.
  void ApplyColours(const ui::DialogColours& colours);

  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox Text3{*this, "Text3"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  void cmdOK_Click();

  platform::Crypto& crypto_;
  std::string storedHash_;
  std::uint32_t iterations_;
  SaveHash save_;
};

}  // namespace lock
