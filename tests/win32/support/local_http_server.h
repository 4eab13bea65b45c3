#pragma once
// A plain-HTTP server on 127.0.0.1 for the tests: every request, whatever
// its path, gets one fixed body, until the server goes.
#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace quillon_test {

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string body);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:<port>"; empty when the server could not start.
  std::string Address() const;
  int Requests() const { return requests_; }

 private:
  void Serve();

  std::string body_;
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A server on 127.0.0.1 that takes every connection and never answers, as
// an overloaded or broken web site does.
class StallingServer {
 public:
  StallingServer();
  ~StallingServer();
  StallingServer(const StallingServer&) = delete;
  StallingServer& operator=(const StallingServer&) = delete;

  // "http://127.0.0.1:<port>"; empty when the server could not start.
  std::string Address() const;
  int Connections() const { return connections_; }

 private:
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::vector<SOCKET> held_;  // by the thread, until it ends
  std::thread thread_;
};

// An address on 127.0.0.1 where nothing listens: a server that is down.
std::string AddressWithoutServer();

}  // namespace quillon_test
