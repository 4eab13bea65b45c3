#include "services/service_texts.h"

#include "common/ascii.h"

namespace services {

using platform::ServiceStartType;
using platform::ServiceState;

std::string StateText(ServiceState state) {
  switch (state) {
    case ServiceState::Stopped:
      return "Stopped";
    case ServiceState::StartPending:
      return "Start Pending";
    case ServiceState::StopPending:
      return "Stop Pending";
    case ServiceState::Running:
      return "Running";
    case ServiceState::ContinuePending:
      return "Continue Pending";
    case ServiceState::PausePending:
      return "Pause Pending";
    case ServiceState::Paused:
      return "Paused";
    case ServiceState::Unknown:
      break;
  }
  return "Unknown";
}

std::string StartModeText(std::optional<ServiceStartType> startType) {
  if (!startType) return {};
  switch (*startType) {
    case ServiceStartType::Boot:
      return "Boot";
    case ServiceStartType::System:
      return "System";
    case ServiceStartType::Automatic:
      return "Auto";
    case ServiceStartType::Manual:
      return "Manual";
    case ServiceStartType::Disabled:
      return "Disabled";
  }
  return {};
}

bool IsPending(ServiceState state) {
  return state == ServiceState::StartPending || state == ServiceState::StopPending ||
         state == ServiceState::ContinuePending || state == ServiceState::PausePending;
}

ServiceCapabilities GetServiceCapabilities(const std::optional<platform::ServiceRecord>& service) {
  if (!service) return {};
  return ServiceCapabilities{
      .acceptsPause = (service->controlsAccepted & platform::service_accepts::PauseContinue) != 0,
      .acceptsStop = (service->controlsAccepted & platform::service_accepts::Stop) != 0,
      .started = service->state != ServiceState::Stopped && service->state != ServiceState::Unknown,
  };
}

ServiceButtonState ButtonsFor(const ServiceCapabilities& capabilities, ServiceState state) {
  // A stopped service may still report the controls it accepts while it
  // runs: only a running (or paused) one can be stopped or paused.
  const bool settled = capabilities.started && !IsPending(state);
  return ServiceButtonState{
      .start = state == ServiceState::Stopped,
      .stop = settled && capabilities.acceptsStop,
      .pause = settled && capabilities.acceptsPause,
      .restart = settled && capabilities.acceptsStop,
      .offersResume = settled && state == ServiceState::Paused,
  };
}

int StartModeButtonOf(std::string_view startModeText) {
  if (common::EqualsIgnoringCase(startModeText, "auto")) return 4;
  if (common::EqualsIgnoringCase(startModeText, "manual")) return 5;
  if (common::EqualsIgnoringCase(startModeText, "disabled")) return 6;
  return 0;
}

}  // namespace services
