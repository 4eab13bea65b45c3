#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/widget.h"

namespace ui {

class Form;

// Fires OnTimer every Interval() milliseconds while enabled and its form is
// loaded. An interval of 0 stops it. Enabling it again, or changing the
// interval, starts a fresh period.
class Timer {
 public:
  Timer(Form& owner, std::string name, int intervalMs, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  Form& OwnerForm() const { return owner_; }
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Running: enabled with a non-zero interval.
  bool Running() const { return enabled_ && interval_ > 0; }

  std::string Tag;
  std::function<void()> OnTimer;

  // Called by the backend when a period has passed.
  void Fire();

  Peer* GetPeer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<Peer> peer) { peer_ = std::move(peer); }
  void ReleasePeer() { peer_.reset(); }

 private:
  void Changed() {
    if (peer_) peer_->Sync(Prop::Value);
  }

  Form& owner_;
  std::string name_;
  int interval_;
  bool enabled_;
  std::unique_ptr<Peer> peer_;
};

}  // namespace ui
