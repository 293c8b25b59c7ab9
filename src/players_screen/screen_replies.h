#ifndef HEXWEND_PLAYERS_SCREEN_SCREEN_REPLIES_H_
#define HEXWEND_PLAYERS_SCREEN_SCREEN_REPLIES_H_

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "players_screen/day_board.h"

namespace hexwend {

// The answer of the players' screen to one request, worked out without a
// socket: GET and HEAD of the fixed paths only, every other method refused
// with 405 and every other path with 404. No request names a file: the
// page, its style and script are built in, the day comes from the board.
struct ScreenReply {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;
  // The body is the reply's own text, or built-in text, or a part of the
  // edition, which the reply keeps alive while it is sent.
  std::string own_body;
  bool owns_body = false;
  std::string_view shared_body;
  std::shared_ptr<const DayBoard::Edition> edition;

  std::string_view body() const { return owns_body ? std::string_view(own_body) : shared_body; }
};

// The headers every reply carries: a content policy that allows only the
// page's own script, style, pictures and requests, no sniffing of types, no
// caching of a day that will change, no framing and no referrer.
const std::vector<std::pair<std::string, std::string>>& screen_headers();

ScreenReply screen_reply(std::string_view method, std::string_view path, const DayBoard& board);

}  // namespace hexwend

#endif  // HEXWEND_PLAYERS_SCREEN_SCREEN_REPLIES_H_
