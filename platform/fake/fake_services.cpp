/*
 * Keeps scripted services and imitates their state changes. Send puts a service in its pending
 * state and records a transition. Query counts reads down and only applies the target state once
 * the count is used up. Send, SetStartType and Delete hold manager for their run and log each
 * attempt before checking it.
 */
#include "platform/fake/fake_services.h"

namespace platform::fake {
namespace {

struct CommandEffect {
  const char* verb;
  ServiceState pending;
  ServiceState target;
};

// Maps each command to its log verb, pending state and final state. Continue, and any value not
// named in the switch, get the final return.
CommandEffect EffectOf(ServiceCommand command) {
  switch (command) {
    case ServiceCommand::Start:
      return {"Start", ServiceState::StartPending, ServiceState::Running};
    case ServiceCommand::Stop:
      return {"Stop", ServiceState::StopPending, ServiceState::Stopped};
    case ServiceCommand::Pause:
      return {"Pause", ServiceState::PausePending, ServiceState::Paused};
    case ServiceCommand::Continue:
      break;
  }
  return {"Continue", ServiceState::ContinuePending, ServiceState::Running};
}

}  // namespace

ServiceRecord& FakeServices::Add(std::string name, std::string displayName, ServiceState state) {
  ServiceRecord record;
  record.name = name;
  record.displayName = std::move(displayName);
  record.state = state;
  record.controlsAccepted = service_accepts::Stop | service_accepts::PauseContinue;
  record.startType = ServiceStartType::Manual;
  record.serviceType = service_type::OwnProcess;
  // The path is built from the name, and adding a name again replaces the earlier record.
  record.path = "C:\\windows\\system32\\" + name + ".exe";
  record.startName = "LocalSystem";
  return services[name] = std::move(record);
}

std::vector<ServiceRecord> FakeServices::List() {
  std::vector<ServiceRecord> all;
  for (const auto& [name, record] : services) all.push_back(record);
  return all;
}

std::optional<ServiceRecord> FakeServices::Query(std::string_view name) {
  ++queries;
  const auto found = services.find(name);
  if (found == services.end()) return std::nullopt;
  if (const auto move = pending_.find(name); move != pending_.end()) {
    // With pendingReads 2, the first two queries count down and still report the pending state.
    // The third finds zero, applies the target, drops the transition and reports the target.
    if (move->second.readsLeft == 0) {
      found->second.state = move->second.target;
      pending_.erase(move);
    } else if (move->second.readsLeft > 0) {
      --move->second.readsLeft;
    }
  }
  return found->second;
}

ServiceReply FakeServices::Send(std::string_view name, ServiceCommand command) {
  const CallGate::Call call(manager);
  const CommandEffect effect = EffectOf(command);
  // Logged before the checks, so failed and refused commands are in calls too.
  calls.push_back(std::string(effect.verb) + " " + std::string(name));
  const auto found = services.find(name);
  if (found == services.end()) return {false, "The specified service does not exist as an installed service."};
  if (refused.contains(name)) return {false, "Access is denied."};
  found->second.state = effect.pending;
  // A second command replaces any earlier transition still waiting.
  pending_[std::string(name)] = Transition{effect.target, pendingReads};
  return {true, {}};
}

ServiceReply FakeServices::SetStartType(std::string_view name, ServiceStartType startType) {
  const CallGate::Call call(manager);
  // The start type is logged as its integer value.
  calls.push_back("StartType " + std::string(name) + " " + std::to_string(static_cast<int>(startType)));
  const auto found = services.find(name);
  if (found == services.end()) return {false, "The specified service does not exist as an installed service."};
  if (refused.contains(name)) return {false, "Access is denied."};
  found->second.startType = startType;
  return {true, {}};
}

ServiceReply FakeServices::Delete(std::string_view name) {
  const CallGate::Call call(manager);
  calls.push_back("Delete " + std::string(name));
  const auto found = services.find(name);
  if (found == services.end()) return {false, "The specified service does not exist as an installed service."};
  if (refused.contains(name)) return {false, "Access is denied."};
  services.erase(found);
  // Any waiting transition goes too, so a re-added service starts without one.
  pending_.erase(std::string(name));
  return {true, {}};
}

}  // namespace platform::fake
