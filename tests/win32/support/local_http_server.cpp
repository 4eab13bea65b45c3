#include "support/local_http_server.h"

#include <ws2tcpip.h>

namespace quillon_test {
namespace {

// Binds a listening socket to a free port of 127.0.0.1.
SOCKET ListenOnLoopback(int& port) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(listener, 4) != 0) {
    if (listener != INVALID_SOCKET) closesocket(listener);
    return INVALID_SOCKET;
  }
  port = ntohs(address.sin_port);
  return listener;
}

std::string AddressOf(int port) { return "http://127.0.0.1:" + std::to_string(port); }

}  // namespace

LocalHttpServer::LocalHttpServer(std::string body) : body_(std::move(body)) {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
  listener_ = ListenOnLoopback(port_);
  if (listener_ != INVALID_SOCKET) thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Closing the listener ends the accept the thread waits in.
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  if (thread_.joinable()) thread_.join();
  WSACleanup();
}

std::string LocalHttpServer::Address() const { return listener_ == INVALID_SOCKET ? "" : AddressOf(port_); }

void LocalHttpServer::Serve() {
  for (;;) {
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    // The request's head ends with an empty line; its contents do not matter.
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const int got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    ++requests_;
    const std::string answer = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                               std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    send(client, answer.data(), static_cast<int>(answer.size()), 0);
    shutdown(client, SD_SEND);
    closesocket(client);
  }
}

// Each connection is taken, counted and held open without a word.
StallingServer::StallingServer() {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
  listener_ = ListenOnLoopback(port_);
  if (listener_ == INVALID_SOCKET) return;
  thread_ = std::thread([this] {
    for (SOCKET client; (client = accept(listener_, nullptr, nullptr)) != INVALID_SOCKET;) {
      held_.push_back(client);
      ++connections_;
    }
    for (SOCKET client : held_) closesocket(client);
  });
}

StallingServer::~StallingServer() {
  // Closing the listener ends the accept the thread waits in.
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  if (thread_.joinable()) thread_.join();
  WSACleanup();
}

std::string StallingServer::Address() const { return listener_ == INVALID_SOCKET ? "" : AddressOf(port_); }

std::string AddressWithoutServer() {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return "";
  // A port that was free a moment ago and is closed again.
  int port = 0;
  const SOCKET listener = ListenOnLoopback(port);
  if (listener != INVALID_SOCKET) closesocket(listener);
  WSACleanup();
  return port ? AddressOf(port) : "";
}

}  // namespace quillon_test
