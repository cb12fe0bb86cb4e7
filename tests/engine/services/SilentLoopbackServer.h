#pragma once
// A loopback server that never finishes an answer: it accepts and says nothing, or trickles
// an HTTP answer one byte at a time. For the remote-settings time-outs; every wait is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ink::test {

class SilentLoopbackServer {
 public:
  enum class Mode { Silent, Trickle };
  explicit SilentLoopbackServer(Mode mode) : mode_(mode) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~SilentLoopbackServer() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    for (int c : clients_) ::close(c);
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }

 private:
  void serve() {
    const std::string answer = "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n{\"Android_INT_1701\": 3";
    std::size_t sent = 0;
    while (running_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) > 0) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c >= 0) clients_.push_back(c);
      }
      // Trickle: one byte every 50 ms to every client, never the whole answer.
      if (mode_ == Mode::Trickle)
        for (int c : clients_) ::send(c, answer.data() + (sent % answer.size()), 1, MSG_NOSIGNAL);
      ++sent;
    }
  }
  Mode mode_;
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> clients_;
  std::atomic<bool> running_{true};
  std::thread thread_;
};

}  // namespace ink::test
