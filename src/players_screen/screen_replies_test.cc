/*
 * Asks screen_reply() and screen_headers() directly, with no socket between: each test makes its
 * own DayBoard, publishes to it what it needs, and looks at the status, type, headers and body
 * that come back. The rules held here are that the fixed paths match exactly and answer GET and
 * HEAD alone, that a reply keeps the edition it was made from, and that the page's markup agrees
 * with the content policy sent with it.
 */
#include "players_screen/screen_replies.h"

#include <gtest/gtest.h>

#include <string>

namespace hexwend {

namespace {

TEST(ScreenRepliesTest, OnlyGetAndHeadOfTheFixedPaths) {
  DayBoard board;
  // A day must be on the board before the table runs: an empty board answers /map.svg with 404,
  // and both of its 200 rows would fail.
  board.publish({1, R"({"edition":1})", "<svg/>"});
  static const struct {
    const char* method;
    const char* path;
    int status;
    // Null where the type is not checked, as in the 404 and 405 rows.
    const char* type;
  } cases[] = {
      {"GET", "/", 200, "text/html; charset=utf-8"},
      {"HEAD", "/", 200, "text/html; charset=utf-8"},
      {"GET", "/state.json", 200, "application/json"},
      {"GET", "/map.svg", 200, "image/svg+xml"},
      {"GET", "/app.js", 200, "text/javascript; charset=utf-8"},
      {"GET", "/style.css", 200, "text/css; charset=utf-8"},
      {"HEAD", "/map.svg", 200, "image/svg+xml"},
      {"GET", "/index.html", 404, nullptr},
      {"GET", "", 404, nullptr},
      {"GET", "/state.json/", 404, nullptr},
      {"GET", "/../state.json", 404, nullptr},
      {"GET", "/STATE.JSON", 404, nullptr},
      {"get", "/", 405, nullptr},
      {"POST", "/", 405, nullptr},
      {"PUT", "/state.json", 405, nullptr},
      {"DELETE", "/map.svg", 405, nullptr},
      {"OPTIONS", "/", 405, nullptr},
      {"TRACE", "/", 405, nullptr},
      {"PATCH", "/nowhere", 405, nullptr},
  };
  for (const auto& c : cases) {
    // The method is judged before the path: PATCH on the unknown /nowhere gives 405, not 404.
    ScreenReply reply = screen_reply(c.method, c.path, board);
    EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path;
    if (c.type) {
      EXPECT_EQ(reply.content_type, c.type) << c.path;
    }
    if (c.status == 405) {
      // An ASSERT, since headers[0] below must not be read from an empty list.
      ASSERT_EQ(reply.headers.size(), 1u);
      EXPECT_EQ(reply.headers[0].first, "Allow");
      EXPECT_EQ(reply.headers[0].second, "GET, HEAD");
    }
  }
}

TEST(ScreenRepliesTest, TheDayComesFromTheBoardAndOutlivesTheNextEdition) {
  DayBoard board;
  EXPECT_EQ(screen_reply("GET", "/state.json", board).body(), R"({"edition":0})");
  EXPECT_EQ(screen_reply("GET", "/map.svg", board).status, 404) << "no map before the first day";
  board.publish({1, R"({"edition":1})", "<svg>one</svg>"});
  // Taken before the second publish and read after it, so the reply must own or share its text
  // rather than look at the board again.
  ScreenReply held = screen_reply("GET", "/map.svg", board);
  board.publish({2, R"({"edition":2})", "<svg>two</svg>"});
  EXPECT_EQ(held.body(), "<svg>one</svg>") << "a reply in flight keeps its edition";
  EXPECT_EQ(screen_reply("GET", "/state.json", board).body(), R"({"edition":2})");
  // A reply moved about keeps its own text.
  ScreenReply refused = screen_reply("GET", "/x", board);
  ScreenReply moved = std::move(refused);
  EXPECT_EQ(moved.body(), "Not found.\n");
}

TEST(ScreenRepliesTest, ThePageLoadsOnlyItsOwnScriptAndStyle) {
  DayBoard board;
  std::string page(screen_reply("GET", "/", board).body());
  EXPECT_NE(page.find(R"(<script src="/app.js" defer></script>)"), std::string::npos);
  EXPECT_NE(page.find(R"(<link rel="stylesheet" href="/style.css">)"), std::string::npos);
  // Only a tag without attributes matches, so the page's own script tag with its src passes.
  EXPECT_EQ(page.find("<script>"), std::string::npos) << "no inline script for the policy to allow";
  EXPECT_EQ(page.find("style="), std::string::npos) << "no inline style either";
  EXPECT_EQ(page.find("http"), std::string::npos) << "nothing from elsewhere";
  std::string script(screen_reply("GET", "/app.js", board).body());
  EXPECT_EQ(script.find("innerHTML"), std::string::npos) << "texts are shown as text";
  // Both begin false, so a header that is missing altogether fails the test too.
  bool policy = false, nosniff = false;
  for (const auto& [name, value] : screen_headers()) {
    if (name == "Content-Security-Policy") {
      policy = value.find("default-src 'none'") != std::string::npos &&
               value.find("script-src 'self'") != std::string::npos &&
               value.find("unsafe") == std::string::npos;
    }
    if (name == "X-Content-Type-Options") nosniff = value == "nosniff";
  }
  EXPECT_TRUE(policy);
  EXPECT_TRUE(nosniff);
}

}  // namespace

}  // namespace hexwend
