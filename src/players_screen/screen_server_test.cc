/*
 * Runs a real ScreenServer on a free loopback port and talks to it with raw bytes, so that
 * malformed, endless and silent requests can be sent as well as good ones. The fixture publishes a
 * first day and starts the server; request() opens a connection, sends the bytes and reads until
 * the server closes. The tests cover the answers on the wire, the bounds on size, time and number
 * of clients, failures to start, and days published while clients read. Several depend on timing,
 * and their limits leave room for a slow machine.
 */
#include "players_screen/screen_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace hexwend {

namespace {

using Clock = std::chrono::steady_clock;

// One client's connection to the server under test.
class Client {
 public:
  explicit Client(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes a connection before the server accepts it, so connected() does not mean
    // that the client will be answered.
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { ::close(fd_); }
  bool connected() const { return connected_; }
  bool send(const std::string& bytes) {
    // Without MSG_NOSIGNAL a server that has already closed would end the test with SIGPIPE. Here
    // send() returns false instead, which also stops the slow client's loop below.
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Everything the server sends until it closes, or until the time is up.
  std::string receive_all(std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
    std::string got;
    auto until = Clock::now() + within;
    char buffer[4096];
    while (Clock::now() < until) {
      pollfd watched{fd_, POLLIN, 0};
      // Waits in slices of 50 ms, so the time limit is noticed even when nothing arrives.
      if (::poll(&watched, 1, 50) <= 0) continue;
      ssize_t count = ::recv(fd_, buffer, sizeof buffer, 0);
      // An orderly close (0) and a reset (-1) both count as closed; running out of time leaves
      // closed_ false.
      if (count <= 0) {
        closed_ = true;
        break;
      }
      got.append(buffer, static_cast<size_t>(count));
    }
    return got;
  }
  bool closed() const { return closed_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
};

// The status code, or 0 when no status line came, as when the server cuts a connection without a
// reply. "HTTP/1.1 " is 9 characters, so in "HTTP/1.1 404 Not Found" the code is characters 9 to
// 11, and 12 is the least length that holds it.
int status_of(const std::string& reply) {
  if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12) return 0;
  return std::stoi(reply.substr(9, 3));
}

class ScreenServerTest : public ::testing::Test {
 protected:
  void start(ScreenServer::Limits limits = {}) {
    board.publish({1, R"({"edition":1,"year":585})", "<svg>map</svg>"});
    std::string problem;
    server = ScreenServer::start("127.0.0.1", 0, board, problem, limits);
    ASSERT_TRUE(server) << problem;
  }
  std::string request(const std::string& bytes) {
    Client client(server->port());
    EXPECT_TRUE(client.connected());
    // The result is not checked, since the server may refuse and close before it has read the
    // whole request.
    client.send(bytes);
    return client.receive_all();
  }

  // Declared before the server, so that it is destroyed after it: the server's threads read the
  // board until they are joined.
  DayBoard board;
  std::unique_ptr<ScreenServer> server;
};

TEST_F(ScreenServerTest, EachPathAndMethodOverTheWire) {
  start();
  static const struct {
    const char* request;
    int status;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"GET /state.json HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"GET /state.json?edition=3 HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"GET /map.svg HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"GET /app.js HTTP/1.0\r\n\r\n", 200},
      {"GET /style.css HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"HEAD /state.json HTTP/1.1\r\nHost: x\r\n\r\n", 200},
      {"GET /etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 404},
      {"POST /state.json HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}", 405},
      {"PUT / HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"DELETE /map.svg HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"OPTIONS * HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"CONNECT example.org:443 HTTP/1.1\r\n\r\n", 405},
      {"BREW /pot HTTP/1.1\r\n\r\n", 405},
      {"get / HTTP/1.1\r\n\r\n", 405},
      {"AVERYLONGMETHODNAME / HTTP/1.1\r\n\r\n", 405},
  };
  for (const auto& c : cases) {
    std::string reply = request(c.request);
    EXPECT_EQ(status_of(reply), c.status) << c.request << "\n" << reply.substr(0, 200);
    // Checked on every row, because the 405 replies are written by plain_reply() and the others by
    // the library, and both must carry the same headers.
    EXPECT_NE(reply.find("Content-Security-Policy: default-src 'none';"), std::string::npos)
        << c.request;
    EXPECT_NE(reply.find("X-Content-Type-Options: nosniff"), std::string::npos) << c.request;
    if (c.status == 405) {
      EXPECT_NE(reply.find("Allow: GET, HEAD"), std::string::npos) << c.request;
    }
  }
  std::string state = request("GET /state.json HTTP/1.1\r\nHost: x\r\n\r\n");
  // The blank line is part of the text sought, so the body must start with the object.
  EXPECT_NE(state.find("\r\n\r\n{\"edition\":1,\"year\":585}"), std::string::npos) << state;
  std::string head = request("HEAD /state.json HTTP/1.1\r\nHost: x\r\n\r\n");
  // {"edition":1,"year":585} is 24 bytes: HEAD gives the length of the body that GET would send.
  EXPECT_NE(head.find("Content-Length: 24\r\n"), std::string::npos) << head;
  EXPECT_EQ(head.find("edition"), std::string::npos) << "HEAD sends no body";
}

// Every way of climbing out of the fixed paths, and bad encodings: none
// reaches anything but a 404 or a refusal of the request as malformed.
TEST_F(ScreenServerTest, HostilePathsReachNothing) {
  start();
  for (const char* path :
       {"/..", "/../", "/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/%2E%2E%2Fstate.json",
        "/..%2f..%2fetc%2fpasswd", "/.%2e/", "/%252e%252e/", "/..\\..\\etc\\passwd",
        "/%5c..%5c", "//etc/passwd", "/./state.json", "/state.json/..", "/map.svg%00.txt",
        "/%00", "/%zz", "/%", "/%c0%ae%c0%ae/", "/%ef%bc%8e%ef%bc%8e/", "/\xc0\xae\xc0\xae/",
        "/\xff\xfe", "/app.js/../../../etc/passwd", "http://evil.example/../etc/passwd",
        "../state.json", "/state.json;.svg"}) {
    // The path goes into the request line as it stands, so decoding it is left to the server.
    std::string reply = request(std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    int status = status_of(reply);
    EXPECT_TRUE(status == 404 || status == 400) << path << " gave " << reply.substr(0, 80);
    // A passwd file has a line for root, so this text would show that a real file was read.
    EXPECT_EQ(reply.find("root:"), std::string::npos) << path;
  }
}

TEST_F(ScreenServerTest, LongLinesAndHugeRequestsAreCutOff) {
  start();
  // 20000 characters of path go past the default bound of 16 * 1024 = 16384 bytes. A cut without
  // any reply (0) is as good as a refusal.
  std::string long_path = "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
  int status = status_of(request(long_path));
  EXPECT_TRUE(status == 0 || status == 400 || status == 414) << status;
  std::string many_headers = "GET / HTTP/1.1\r\n";
  // Each line is short, but together the 2000 make 38890 bytes, so it is the total that is bounded
  // here.
  for (int i = 0; i < 2000; ++i) many_headers += "X-Filler-" + std::to_string(i) + ": yes\r\n";
  many_headers += "\r\n";
  status = status_of(request(many_headers));
  EXPECT_NE(status, 200) << "a request past its bound is not answered as if whole";
  // The server is still there for the next client.
  EXPECT_EQ(status_of(request("GET / HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
}

TEST_F(ScreenServerTest, ASlowlorisIsCutAtItsDeadlineAndOthersAreServedMeanwhile) {
  ScreenServer::Limits limits;
  // One thread for the slow client and one left for the request made meanwhile.
  limits.answering_threads = 2;
  limits.deadline = std::chrono::milliseconds(800);
  start(limits);
  Client slow(server->port());
  ASSERT_TRUE(slow.connected());
  // The blank line that ends the headers is never sent, so the request stays unfinished.
  slow.send("GET / HTTP/1.1\r\n");
  auto began = Clock::now();
  std::thread trickle([&] {
    // A byte every 100 ms would keep renewing a time limit set for each read; only a deadline for
    // the whole request ends this. Thirty of them last about 3000 ms, well past the 800 ms
    // allowed.
    for (int i = 0; i < 30 && slow.send("X"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  EXPECT_EQ(status_of(request("GET /state.json HTTP/1.1\r\nHost: x\r\n\r\n")), 200)
      << "one slow client costs only itself";
  slow.receive_all(std::chrono::milliseconds(3000));
  EXPECT_TRUE(slow.closed());
  // Less than the trickle's own 3000 ms, so it was the server that ended the connection.
  EXPECT_LT(Clock::now() - began, std::chrono::milliseconds(2500));
  // The thread uses slow by reference and must end before slow is destroyed.
  trickle.join();
}

TEST_F(ScreenServerTest, ClientsBeyondTheBoundAreTurnedAwayNotQueuedForever) {
  ScreenServer::Limits limits;
  limits.answering_threads = 1;
  limits.waiting_connections = 2;
  limits.deadline = std::chrono::milliseconds(1500);
  start(limits);
  // Held by pointer, since a growing vector would copy a Client and close its socket along with
  // the old one.
  std::vector<std::unique_ptr<Client>> silent;
  for (int i = 0; i < 12; ++i) silent.push_back(std::make_unique<Client>(server->port()));
  // The connections past the thread and the queue are closed at once.
  int closed_early = 0;
  for (auto& client : silent) {
    client->receive_all(std::chrono::milliseconds(100));
    if (client->closed()) ++closed_early;
  }
  // One in answer and two waiting leave 9 of the 12 to be turned away; asking for 6 allows for
  // timing.
  EXPECT_GE(closed_early, 6);
  silent.clear();
  // Longer than the 1500 ms deadline, so the one thread is free again.
  std::this_thread::sleep_for(std::chrono::milliseconds(1800));
  EXPECT_EQ(status_of(request("GET / HTTP/1.1\r\nHost: x\r\n\r\n")), 200)
      << "served again once the silent ones ran out of time";
}

TEST_F(ScreenServerTest, APortInUseIsToldNotFatal) {
  start();
  std::string problem;
  // SO_REUSEADDR does not let a second server share a port that is being listened on.
  auto second = ScreenServer::start("127.0.0.1", server->port(), board, problem);
  EXPECT_FALSE(second);
  EXPECT_NE(problem.find("cannot serve on 127.0.0.1:"), std::string::npos) << problem;
  EXPECT_NE(problem.find("in use"), std::string::npos) << problem;
  problem.clear();
  // Names under .invalid are reserved never to resolve, so this fails in the lookup, before any
  // socket is made.
  EXPECT_FALSE(ScreenServer::start("no-such-host.invalid", 0, board, problem));
  EXPECT_NE(problem.find("no-such-host.invalid"), std::string::npos) << problem;
}

TEST_F(ScreenServerTest, ADayPublishedWhileClientsReadIsSeenWhole) {
  start();
  std::atomic<bool> done{false};
  std::vector<std::thread> readers;
  std::atomic<int> torn{0};
  for (int r = 0; r < 3; ++r) {
    readers.emplace_back([&] {
      while (!done) {
        std::string reply = request("GET /map.svg HTTP/1.1\r\nHost: x\r\n\r\n");
        size_t body = reply.find("\r\n\r\n");
        // A reply without the end of its headers is passed over, not counted as torn.
        if (body == std::string::npos) continue;
        std::string svg = reply.substr(body + 4);
        // "</svg>" is 6 characters, so its first occurrence must be the very end: in
        // "<svg>map</svg>", 14 long, it is at 8. A cut text or one running into another edition
        // fails this.
        if (svg.rfind("<svg>", 0) != 0 || svg.find("</svg>") != svg.size() - 6) ++torn;
      }
    });
  }
  for (int day = 2; day < 200; ++day) {
    // Each day is 50 characters longer than the one before, so text of one edition sent with the
    // length of another would not end in the right place.
    board.publish({day, "{}", "<svg>" + std::string(static_cast<size_t>(day) * 50, 'x') + "</svg>"});
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // Set before the joins, or the readers would never leave their loops.
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace

}  // namespace hexwend
