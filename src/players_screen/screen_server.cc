/*
 * Serves the board over plain sockets: one thread accepts connections into a bounded queue, and a
 * fixed set of threads takes them out, answers one request each and closes them. One mutex guards
 * the queue, the set of connections being answered and the stop flag. GET and HEAD go through the
 * HTTP library, whose pre-routing handler asks screen_reply(); other methods are refused before
 * the library sees them. The socket is bound before any thread starts, and on the way down the
 * threads are joined before the descriptors they share are closed.
 */
#include "players_screen/screen_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "players_screen/deadline_stream.h"
#include "players_screen/screen_replies.h"

namespace hexwend {

namespace {

// The library's request reader, reached from our own connections: it reads
// the request and writes the reply through the stream it is given.
class RequestReader : public httplib::Server {
 public:
  using httplib::Server::process_request;
};

// The server's threads take no signals: a stop signal is the game's to see.
void block_signals() {
  // A signal mask belongs to the calling thread, so accept() and answer() each call this first.
  // SIGPIPE is blocked with the rest, so writing to a client that has gone gives an error instead
  // of ending the process.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

// A reply written whole by us, for requests the library is not shown.
std::string plain_reply(const ScreenReply& reply) {
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                     (reply.status == 405 ? " Method Not Allowed" : " Error") + "\r\n";
  // The library adds these headers only to its own replies, so here they are written by hand.
  for (const auto& [name, value] : screen_headers()) text += name + ": " + value + "\r\n";
  for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
  text += "Content-Type: " + reply.content_type + "\r\n";
  text += "Content-Length: " + std::to_string(reply.body().size()) + "\r\n";
  text += "Connection: close\r\n\r\n";
  text += reply.body();
  return text;
}

// The listening socket for the host and port, or -1 with the reason.
int listen_on(const std::string& host, int port, std::string& problem) {
  addrinfo hints{};
  // The host may resolve to IPv4 or IPv6, which is why port() reads both kinds of address.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  int failed = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
  if (failed != 0) {
    problem = "cannot find the address " + host + ": " + gai_strerror(failed);
    return -1;
  }
  int listening = -1;
  int error = 0;
  // The first address that can be bound and listened on wins. When none can, the reason told is
  // that of the last one tried.
  for (addrinfo* at = found; at != nullptr && listening < 0; at = at->ai_next) {
    int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
    if (fd < 0) {
      error = errno;
      continue;
    }
    // Lets a restarted game take its port again while old connections linger in TIME_WAIT; a port
    // with a live listener is still refused.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, at->ai_addr, at->ai_addrlen) == 0 && ::listen(fd, 16) == 0) {
      listening = fd;
    } else {
      // Saved before close(), which may change errno.
      error = errno;
      ::close(fd);
    }
  }
  ::freeaddrinfo(found);
  if (listening < 0) problem = "cannot serve on " + host + ":" + service + ": " + std::strerror(error);
  return listening;
}

}  // namespace

// Owns the listening socket, both ends of the wake pipe and the threads. The threads hold its
// address, so it must not move, and the board it refers to must outlive it.
class ScreenServer::Running {
 public:
  Running(int listening, int wake_read, int wake_write, const DayBoard& board, Limits limits)
      : listening_(listening), wake_read_(wake_read), wake_write_(wake_write), board_(board),
        limits_(limits) {
    reader_.set_default_headers({screen_headers().begin(), screen_headers().end()});
    reader_.set_payload_max_length(limits.request_bytes);
    // The handler answers every request it is given, so no routes are registered. The path comes
    // without its query: /state.json?edition=3 is answered as /state.json.
    reader_.set_pre_routing_handler([this](const httplib::Request& request,
                                           httplib::Response& response) {
      ScreenReply reply = screen_reply(request.method, request.path, board_);
      response.status = reply.status;
      for (const auto& [name, value] : reply.headers) response.set_header(name, value);
      response.set_content(std::string(reply.body()), reply.content_type);
      return httplib::Server::HandlerResponse::Handled;
    });
    // The threads start last, when reader_ is fully set up; they share it without a lock, and
    // nothing here changes it afterwards.
    for (int i = 0; i < limits_.answering_threads; ++i) answering_.emplace_back([this] { answer(); });
    accepting_ = std::thread([this] { accept(); });
  }

  ~Running() {
    {
      // Under the lock, a connection is either in open_ and shut down here, or not yet taken, and
      // then its thread sees stopping_ first. They are shut down rather than closed because the
      // answering thread still uses the descriptor and closes it itself.
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }
    char wake = 1;
    // accept() polls without a time limit, so it needs this byte in the pipe to wake.
    [[maybe_unused]] ssize_t woken = ::write(wake_write_, &wake, 1);
    // The accepting thread goes first, so that nothing is queued any more when the others end.
    accepting_.join();
    ready_.notify_all();
    for (std::thread& thread : answering_) thread.join();
    // No thread is left, so no lock is needed. These connections were never taken and are closed
    // unanswered.
    for (int fd : waiting_) ::close(fd);
    ::close(listening_);
    ::close(wake_read_);
    ::close(wake_write_);
  }

  int port() const {
    // Asked of the socket itself, since port 0 leaves the choice to the system.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
  }

 private:
  void accept() {
    block_signals();
    while (true) {
      // Made anew each round, so an interrupted poll leaves both revents at 0 and the loop simply
      // goes round again.
      pollfd watched[2] = {{listening_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
      if (::poll(watched, 2, -1) < 0 && errno != EINTR) return;
      if (watched[1].revents != 0) return;
      if ((watched[0].revents & POLLIN) == 0) continue;
      int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      // Only connections not yet taken count. With the default limits 8 can be in answer and 32
      // waiting, so a 41st is closed.
      if (static_cast<int>(waiting_.size()) >= limits_.waiting_connections) {
        // Every answering thread busy and the queue full: this one waits for nobody.
        ::close(client);
        continue;
      }
      waiting_.push_back(client);
      ready_.notify_one();
    }
  }

  void answer() {
    block_signals();
    while (true) {
      int client = -1;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is looked at before sleeping, so a connection queued while every thread
        // was busy is not missed.
        ready_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        client = waiting_.front();
        waiting_.pop_front();
        // Moved from queue to set under one lock, so the destructor finds the connection in one or
        // the other.
        open_.insert(client);
      }
      serve(client);
      // Erased and closed under one lock: otherwise the destructor could shut down a number
      // already closed and given to another connection.
      std::lock_guard<std::mutex> lock(mutex_);
      open_.erase(client);
      ::close(client);
    }
  }

  // One request on the connection, then it is closed: with polling clients
  // a kept-open connection would only hold a thread.
  void serve(int client) {
    // The deadline is a fixed moment counted from when a thread takes the connection; time spent
    // in the queue is not part of it.
    DeadlineStream stream(client, std::chrono::steady_clock::now() + limits_.deadline,
                          limits_.request_bytes);
    std::string method = stream.peek_method();
    if (method != "GET" && method != "HEAD") {
      // Other methods, also those the library does not know, are refused
      // here, before anything else of the request is read.
      if (method.empty() && !stream.is_readable()) return;
      // The method alone decides the refusal, so the path is left empty.
      std::string reply = plain_reply(screen_reply(method, "", board_));
      stream.write(reply.data(), reply.size());
      return;
    }
    bool closed = false;
    reader_.process_request(stream, true, closed, [](httplib::Request&) {});
  }

  int listening_;
  int wake_read_;
  int wake_write_;
  const DayBoard& board_;
  Limits limits_;
  RequestReader reader_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<int> waiting_;
  std::set<int> open_;
  bool stopping_ = false;
  std::vector<std::thread> answering_;
  std::thread accepting_;
};

std::unique_ptr<ScreenServer> ScreenServer::start(const std::string& host, int port,
                                                  const DayBoard& board, std::string& problem,
                                                  Limits limits) {
  int listening = listen_on(host, port, problem);
  if (listening < 0) return nullptr;
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) != 0) {
    problem = std::string("cannot start the players' screen: ") + std::strerror(errno);
    ::close(listening);
    return nullptr;
  }
  // Running now owns the three descriptors. Plain new is used because make_unique cannot reach the
  // private constructor.
  return std::unique_ptr<ScreenServer>(
      new ScreenServer(std::make_unique<Running>(listening, wake[0], wake[1], board, limits)));
}

ScreenServer::ScreenServer(std::unique_ptr<Running> running) : running_(std::move(running)) {}
// Defaulted here, where Running is complete, as unique_ptr needs to delete it.
ScreenServer::~ScreenServer() = default;

int ScreenServer::port() const { return running_->port(); }

}  // namespace hexwend
