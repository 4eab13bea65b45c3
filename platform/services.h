#pragma once
// The service control manager: every service with its status and
// configuration, and the calls that start, stop, pause, resume, reconfigure
// and delete one. Services are addressed by their service name, never by the
// display name, which may hold any character.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The values Windows uses, so that the real calls pass them through.
enum class ServiceState : std::uint32_t {
  Unknown = 0,
  Stopped = 1,
  StartPending = 2,
  StopPending = 3,
  Running = 4,
  ContinuePending = 5,
  PausePending = 6,
  Paused = 7,
};

enum class ServiceStartType : std::uint32_t { Boot = 0, System = 1, Automatic = 2, Manual = 3, Disabled = 4 };

// The controls a running service accepts (a subset of Windows' bits).
namespace service_accepts {
constexpr std::uint32_t Stop = 0x1;
constexpr std::uint32_t PauseContinue = 0x2;
}  // namespace service_accepts

// The kinds of service (Windows' bits).
namespace service_type {
constexpr std::uint32_t KernelDriver = 0x1;
constexpr std::uint32_t FileSystemDriver = 0x2;
constexpr std::uint32_t OwnProcess = 0x10;
constexpr std::uint32_t ShareProcess = 0x20;
constexpr std::uint32_t Interactive = 0x100;
}  // namespace service_type

struct ServiceRecord {
  std::string name;         // the service name, the key the manager knows it by
  std::string displayName;  // as the user sees it
  ServiceState state = ServiceState::Unknown;
  std::uint32_t controlsAccepted = 0;  // service_accepts bits
  std::optional<ServiceStartType> startType;  // none when the configuration could not be read
  std::uint32_t serviceType = 0;  // service_type bits
  std::string path;               // the command line that runs it
  std::string startName;          // the account it logs on as
  std::string description;
};

enum class ServiceCommand { Start, Stop, Pause, Continue };

// What a command came to: done, or the system's own words for why not.
struct ServiceReply {
  bool done = false;
  std::string reason;
  explicit operator bool() const { return done; }
};

class Services {
 public:
  virtual ~Services() = default;
  // Every Windows service (drivers are not listed), in the manager's order;
  // empty when the manager cannot be opened.
  virtual std::vector<ServiceRecord> List() = 0;
  // One service now; none when it does not exist (any more) or cannot be opened.
  virtual std::optional<ServiceRecord> Query(std::string_view name) = 0;
  // Not done when the manager refused; the service's state tells the rest.
  virtual ServiceReply Send(std::string_view name, ServiceCommand command) = 0;
  virtual ServiceReply SetStartType(std::string_view name, ServiceStartType startType) = 0;
  // Marks the service for deletion; it goes once nothing holds it open.
  virtual ServiceReply Delete(std::string_view name) = 0;
};

}  // namespace platform
