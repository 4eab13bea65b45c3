#pragma once
// Ending the session and the power states of the machine.

namespace platform {

enum class SessionEnd { LogOff, Restart, ShutDown, ForcedPowerOff };

class Power {
 public:
  virtual ~Power() = default;
  // Enables the shutdown privilege in the process token; the calls below
  // that need it fail without it.
  [[nodiscard]] virtual bool EnableShutdownPrivilege() = 0;
  // Asks Windows to end the session; false when it refused.
  [[nodiscard]] virtual bool EndSession(SessionEnd how) = 0;
  // Hibernates (true) or suspends (false) the machine; false when the system
  // refused.
  [[nodiscard]] virtual bool Suspend(bool hibernate) = 0;
};

}  // namespace platform
