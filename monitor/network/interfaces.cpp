/*
 * Builds the interface list from the platform's interface table and formats its figures as text.
 * CIpHelper::Interfaces reads the table and turns each row into a CInterface with a hexadecimal
 * address and a trimmed description. It also copies the chosen row's octet counters. CInterfaces
 * holds the rows 1-based and finds one by Identity.
 */
#include "monitor/network/interfaces.h"

#include <cstdio>
#include <utility>

#include "common/numbers.h"

namespace monitor {
namespace {

constexpr std::string_view kNoDescription = "No Description";

std::string Trimmed(std::string_view text) {
  // Only blanks are trimmed. A text made only of blanks becomes empty.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

CInterface FromRow(const platform::InterfaceRow& row) {
  const std::string description = Trimmed(row.description);
  // A description shorter than two characters after trimming, an empty one included, is replaced
  // by the fixed text.
  return CInterface{row, AdapterAddressText(row.physicalAddress),
                    description.size() < 2 ? std::string(kNoDescription) : description};
}

}  // namespace

std::string CInterface::Identity() const {
  // A LUID of 0 counts as none, and the description is used instead. Two such adapters with the
  // same description share an identity, and Find returns the first of them.
  if (Row.luid != 0) return "LUID " + std::to_string(Row.luid);
  return InterfaceDescription;
}

CInterface& CInterfaces::Add(CInterface item) { return items_.emplace_back(std::move(item)); }

const CInterface* CInterfaces::Item(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return &items_[static_cast<std::size_t>(index - 1)];
}

void CInterfaces::Remove(int index) {
  // An index out of range is ignored, and the later items move down one place.
  if (index >= 1 && index <= Count()) items_.erase(items_.begin() + (index - 1));
}

int CInterfaces::Find(const std::string& identity) const {
  for (int i = 1; i <= Count(); ++i) {
    if (Item(i)->Identity() == identity) return i;
  }
  return 0;
}

CInterfaces CIpHelper::Interfaces(int chosen) {
  CInterfaces interfaces;
  const auto rows = network_.ReadInterfaceTable();
  // A failed read gives an empty list and leaves both byte counters as they were.
  if (!rows) return interfaces;
  for (const platform::InterfaceRow& row : *rows) interfaces.Add(FromRow(row));
  if (const CInterface* item = interfaces.Item(chosen)) {
    BytesReceived = static_cast<double>(item->Row.octetsReceived);
    BytesSent = static_cast<double>(item->Row.octetsSent);
  }
  return interfaces;
}

std::string AdapterAddressText(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    // Two digits plus the terminator, so for example the bytes 0x00 and 0x1A give "00-1A".
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += '-';
    text += digits;
  }
  return text;
}

std::string InterfaceTypeName(std::uint32_t type) {
  switch (type) {
    case 1: return "Other";
    case 6: return "Ethernet";
    case 9: return "TokenRing";
    case 15: return "FDDI";
    case 23: return "PPP";
    case kLoopbackType: return "Loopback";
    case 28: return "SLIP";
    case 71: return "IEEE 802.11 wireless";
    case 131: return "Tunnel type encapsulation";
    case 144: return "IEEE 1394 (Firewire) serial bus";
    default: return "Unknown";
  }
}

std::string SpeedText(std::uint64_t bitsPerSecond) {
  // A system that does not know the speed says 0 (Wine always does).
  if (bitsPerSecond == 0) return {};
  const double speed = static_cast<double>(bitsPerSecond);
  // The megabit figure is rounded before the test. 500 000 bit/s rounds half-even to 0 and reads
  // "500 Kbit / s.", while 600 000 reads "1 Mbit / s.".
  const double megabits = common::RoundHalfEven(speed / 1e6);
  if (megabits < 1) return common::FormatNumber(common::RoundHalfEven(speed / 1e3), "0") + " Kbit / s.";
  return common::FormatNumber(megabits, "0") + " Mbit / s.";
}

}  // namespace monitor
