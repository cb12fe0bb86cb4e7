#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests: one fixed answer, an ephemeral port, a thread
// that accepts until stop(). Every wait is bounded, so a broken client cannot hang a test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace ink::test {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer(int status, std::string body, std::string contentType = "application/json")
      : status_(status), body_(std::move(body)), type_(std::move(contentType)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below finds out which one it chose.
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) {
      ::close(fd_);
      // With -1, ok() is false and stop() does not close the descriptor a second time.
      fd_ = -1;
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttpServer() { stop(); }

  bool ok() const { return fd_ >= 0; }
  int port() const { return port_; }
  std::string url(const std::string& path = "/remote.json") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_.load(); }
  void stop() {
    running_ = false;
    // The thread polls fd_, so it must have ended before the descriptor is closed. An idle thread
    // notices the flag within about 50 ms.
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  void serve() {
    while (running_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      // Read the request head (bounded in size and time).
      std::string req;
      char buf[1024];
      // A silent client is given up after 40 waits of 50 ms, about two seconds. The search covers
      // the whole text so far, so an end marker split between two reads is still found.
      for (int i = 0; i < 40 && req.find("\r\n\r\n") == std::string::npos && req.size() < 16384; ++i) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 50) <= 0) continue;
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, static_cast<std::size_t>(n));
      }
      // Counted before the reply goes out, so a client holding the answer is already included.
      ++requests_;
      std::string head = "HTTP/1.0 " + std::to_string(status_) + " X\r\nContent-Type: " + type_ +
                         "\r\nContent-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n";
      std::string all = head + body_;
      std::size_t sent = 0;
      while (sent < all.size()) {
        // One send may take just part of the data, hence the offset. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a signal that would end the test process.
        ssize_t n = ::send(c, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::close(c);
    }
  }

  int status_;
  std::string body_;
  std::string type_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> running_{true};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A loopback port with nothing listening on it, held bound for the object's life: a port
// closed again at once could be taken by another test process's server before the connect,
// which then got an answer.
class ClosedLoopbackPort {
 public:
  ClosedLoopbackPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~ClosedLoopbackPort() { ::close(fd_); }
  ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
  ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace ink::test
