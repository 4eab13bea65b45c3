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

}  // namespace platform
