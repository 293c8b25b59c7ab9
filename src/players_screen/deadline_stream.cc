/*
 * Carries one client's bytes over a socket, polling before each transfer for no longer than the
 * time left to one fixed deadline. Received bytes are counted towards a cap that read keeps to.
 * peek_method takes bytes off the socket ahead of the library and keeps them in peeked_, and read
 * hands those out before it turns to the socket again.
 */
#include "players_screen/deadline_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace hexwend {

namespace {

// The longest method a request of ours may begin with, and then some.
constexpr size_t kLongestMethod = 8;

// For a family other than IPv4 or IPv6, ip becomes empty and port keeps the caller's value.
void address_of(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

DeadlineStream::DeadlineStream(int socket, std::chrono::steady_clock::time_point deadline,
                               size_t most_bytes)
    : socket_(socket), deadline_(deadline), most_bytes_(most_bytes) {}

bool DeadlineStream::wait_for(short events) const {
  while (true) {
    // Cut to whole milliseconds: with 0.9 ms left this is 0, which counts as run out.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{socket_, events, 0};
    // The 60000 ms limit keeps the wait within an int; with 150 s left the loop waits 60, 60 and
    // 30 s.
    int ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
    // A hangup or error counts as ready, so that the recv or send that follows reports it.
    if (ready > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
    // After a signal the time left is worked out afresh, so interruptions never lengthen the wait.
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool DeadlineStream::is_readable() const {
  // Peeked bytes have left the socket, so poll would not see them.
  if (peeked_at_ < peeked_.size()) return true;
  pollfd watched{socket_, POLLIN, 0};
  return ::poll(&watched, 1, 0) > 0;
}

bool DeadlineStream::is_writable() const { return wait_for(POLLOUT); }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (peeked_at_ < peeked_.size()) {
    size_t count = std::min(size, peeked_.size() - peeked_at_);
    std::copy_n(peeked_.data() + peeked_at_, count, ptr);
    peeked_at_ += count;
    return static_cast<ssize_t>(count);
  }
  if (bytes_read_ >= most_bytes_ || !wait_for(POLLIN)) return -1;
  // With a cap of 1000 and 990 bytes read, a request for 64 asks for 10.
  ssize_t count = ::recv(socket_, ptr, std::min(size, most_bytes_ - bytes_read_), 0);
  if (count > 0) bytes_read_ += static_cast<size_t>(count);
  return count;
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (!wait_for(POLLOUT)) return -1;
  // A client gone away gives an error here, not a signal that ends the game.
  return ::send(socket_, ptr, size, MSG_NOSIGNAL);
}

std::string DeadlineStream::peek_method() {
  char byte = 0;
  // Room for eight letters and the space: "GET " ends after four bytes and gives "GET", while nine
  // bytes without a space give "".
  while (peeked_.size() <= kLongestMethod) {
    if (!wait_for(POLLIN) || ::recv(socket_, &byte, 1, 0) != 1) return "";
    ++bytes_read_;
    peeked_ += byte;
    if (byte == ' ') return peeked_.substr(0, peeked_.size() - 1);
  }
  return "";
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    address_of(address, ip, port);
  }
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    address_of(address, ip, port);
  }
}

}  // namespace hexwend
