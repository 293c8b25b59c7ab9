#ifndef HEXWEND_PLAYERS_SCREEN_DEADLINE_STREAM_H_
#define HEXWEND_PLAYERS_SCREEN_DEADLINE_STREAM_H_

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace hexwend {

// One client's connection as the HTTP library reads and writes it, held to a
// deadline for the whole exchange and to a bound on the bytes read: a client
// that sends a byte now and then (a slowloris), or far too much, is cut off
// when either runs out, however each single read went.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(int socket, std::chrono::steady_clock::time_point deadline, size_t most_bytes);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }

  // Reads the request's method, the bytes up to the first space, at most a
  // few; those bytes are read again by the library after it. Empty when the
  // client sent none in time or no space came.
  std::string peek_method();

 private:
  // Waits until the socket is ready for the events, within the deadline.
  bool wait_for(short events) const;

  int socket_;
  std::chrono::steady_clock::time_point deadline_;
  size_t most_bytes_;
  size_t bytes_read_ = 0;
  std::string peeked_;
  size_t peeked_at_ = 0;
};

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_DEADLINE_STREAM_H_
