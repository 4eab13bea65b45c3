#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/widget.h"

namespace ui {

class Form;

// A menu entry: a top-level entry of a form's menu bar, or an entry inside
// another. An entry with children opens a submenu. A caption of "-" is a
// separator.
class MenuItem : public Widget {
 public:
  MenuItem(Form& owner, std::string name, std::string caption, int index = -1);
  MenuItem(MenuItem& parent, std::string name, std::string caption, int index = -1);
  ~MenuItem() override;

  Form& OwnerForm() const { return owner_; }
  MenuItem* ParentItem() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // The small picture beside the caption, or null. Not owned: an image list
  // that lives as long as the menu holds it.
  const Canvas* Picture() const { return picture_; }
  void SetPicture(const Canvas* picture) { picture_ = picture; }

  std::function<void()> OnClick;
  void RaiseClick() { Raise(OnClick); }

 private:
  Form& owner_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  bool checked_ = false;
  const Canvas* picture_ = nullptr;
};

}  // namespace ui
