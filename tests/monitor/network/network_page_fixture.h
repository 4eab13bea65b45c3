#pragma once
// The network page in a form of its own on a scripted machine with a
// loopback and an Ethernet interface, for the tests of its tick and graph.
#include <gtest/gtest.h>

#include <vector>

#include "monitor/network/network_page.h"
#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace monitor {

inline platform::InterfaceRow InterfaceRowOf(std::uint32_t index, std::string description, std::uint32_t type) {
  platform::InterfaceRow row;
  row.luid = index;
  row.index = index;
  row.description = std::move(description);
  row.type = type;
  row.up = true;
  row.speed = 100000000;
  row.physicalAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, static_cast<std::uint8_t>(index)};
  // A counter at 0 is one the interface has not started yet.
  row.octetsReceived = 1000000;
  row.octetsSent = 500000;
  return row;
}

class NetworkPageFixture : public ::testing::Test {
 protected:
  // The graph's picture in twips: 200 x 100 pixels at 15 twips per pixel.
  static constexpr int kGraphWidth = 3000, kGraphHeight = 1500;

  NetworkPageFixture() {
    machine.network.rows = std::vector<platform::InterfaceRow>{InterfaceRowOf(1, "Loopback", 24),
                                                                InterfaceRowOf(2, "Ethernet", 6)};
    machine.network.adapters = {{1, "127.0.0.1", ""}, {2, "192.168.1.20", "192.168.1.1"}};
    form.Load();
    form.Show();
    frame.SetVisible(true);
    page.ApplyLayout(pages::PageLayout{9000, 6000, false});
    page.Picture_Net.Move(0, 0, kGraphWidth, kGraphHeight);
    histories.Dimension(2000, kGraphWidth);
  }
  // One network tick `ms` after the last, the Ethernet counters moved on by
  // the bytes given.
  void Tick(std::uint64_t ms, std::uint64_t received, std::uint64_t sent) {
    platform::InterfaceRow& row = (*machine.network.rows)[1];
    row.octetsReceived += received;
    row.octetsSent += sent;
    machine.system.tickCount += ms;
    page.Timer3_Timer();
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  pages::RunState state;
  common::NumberSeparators separators;
  Histories histories;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 6};
  ui::Timer Timer3{form, "Timer3", 2000, false};
  NetworkPage page{frame, state, machine.network, machine.system, histories, Timer3, separators};
};

}  // namespace monitor
