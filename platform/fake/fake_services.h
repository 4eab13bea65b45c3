#pragma once
// A service manager in memory: services the test lists, commands that pass
// through a pending state for as many reads as the test asks, and refusals.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/call_gate.h"
#include "platform/services.h"

namespace platform::fake {

class FakeServices final : public Services {
 public:
  // By service name, listed in name order.
  std::map<std::string, ServiceRecord, std::less<>> services;
  // Commands to these services are refused and change nothing.
  std::set<std::string, std::less<>> refused;
  // A command leaves its service pending for this many reads; -1 keeps it
  // pending for good (a service that hangs).
  int pendingReads = 0;
  // "Start name", "Stop name", "Pause name", "Continue name",
  // "StartType name 4", "Delete name", in order.
  std::vector<std::string> calls;
  int queries = 0;

  // A service in `state` that accepts stop and pause, started on demand.
  ServiceRecord& Add(std::string name, std::string displayName, ServiceState state = ServiceState::Running);

  std::vector<ServiceRecord> List() override;
  std::optional<ServiceRecord> Query(std::string_view name) override;
  ServiceReply Send(std::string_view name, ServiceCommand command) override;
  ServiceReply SetStartType(std::string_view name, ServiceStartType startType) override;
  ServiceReply Delete(std::string_view name) override;

 private:
  struct Transition {
    ServiceState target;
    int readsLeft;
  };
  std::map<std::string, Transition, std::less<>> pending_;

 public:
  // Held, every command waits at it as a busy service manager keeps one.
  // Declared last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate manager;
};

}  // namespace platform::fake
