#pragma once
// The management service (WMI): a connection to a namespace that runs queries.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One result object: the requested properties as text, in request order.
struct WmiRow {
  std::vector<std::pair<std::string, std::string>> properties;

  std::optional<std::string> Get(std::string_view name) const {
    for (const auto& [key, value] : properties)
      if (key == name) return value;
    return std::nullopt;
  }
};

class WmiConnection {
 public:
  virtual ~WmiConnection() = default;
  // Runs a WQL query and returns the named properties of every row; a
  // property that a row lacks is left out of that row.
  virtual std::vector<WmiRow> Query(std::string_view wql,
                                    const std::vector<std::string>& propertyNames) = 0;
};

class Wmi {
 public:
  virtual ~Wmi() = default;
  // namespacePath like "root\\CIMV2" on the local machine; empty on failure.
  virtual std::unique_ptr<WmiConnection> Connect(std::string_view namespacePath) = 0;
};

// The connection to one namespace, made when it is first asked for and kept
// from then on. Connecting loads the management service's provider, which
// drags in graphics and printing libraries: a program that may never list a
// process or a service does not pay for them at start. A failed connection
// stays empty, as a failure at start would have.
class WmiOnDemand {
 public:
  WmiOnDemand(Wmi& wmi, std::string namespacePath) : wmi_(wmi), namespacePath_(std::move(namespacePath)) {}

  WmiConnection* Get() {
    if (!tried_) {
      tried_ = true;
      connection_ = wmi_.Connect(namespacePath_);
    }
    return connection_.get();
  }

 private:
  Wmi& wmi_;
  std::string namespacePath_;
  bool tried_ = false;
  std::unique_ptr<WmiConnection> connection_;
};

}  // namespace platform
