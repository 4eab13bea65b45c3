#pragma once
// What the services list shows for the service manager's numbers, and what
// the buttons may do with a service in a given state.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace services {

// "Running", "Stopped", "Start Pending", ...; "Unknown" for a state the
// manager did not give.
std::string StateText(platform::ServiceState state);
// "Boot", "System", "Auto", "Manual", "Disabled"; "" when not known.
std::string StartModeText(std::optional<platform::ServiceStartType> startType);
// The service is on its way between two states.
bool IsPending(platform::ServiceState state);

struct ServiceCapabilities {
  bool acceptsPause = false;
  bool acceptsStop = false;
  bool started = false;
  bool operator==(const ServiceCapabilities&) const = default;
};
// All false for a service that is gone.
ServiceCapabilities GetServiceCapabilities(const std::optional<platform::ServiceRecord>& service);

// Which of the start, stop, pause/resume and restart buttons act on a service,
// and whether the pause button offers to resume.
struct ServiceButtonState {
  bool start = false;
  bool stop = false;
  bool pause = false;
  bool restart = false;
  bool offersResume = false;
  bool operator==(const ServiceButtonState&) const = default;
};
ServiceButtonState ButtonsFor(const ServiceCapabilities& capabilities, platform::ServiceState state);

// The start-mode entry of the context menu that a start-mode text ticks:
// 4 Automatic, 5 Manual, 6 Disabled (the buttons' numbers); 0 for none.
int StartModeButtonOf(std::string_view startModeText);

}  // namespace services
