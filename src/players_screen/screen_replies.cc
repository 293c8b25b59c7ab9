/*
 * Works out the reply to a request from its method and path: the method is checked first, then the
 * built-in files, then the two live paths read from the board. Bodies from the table or the board
 * are views, not copies.
 */
#include "players_screen/screen_replies.h"

#include "players_screen/page_files.h"

namespace hexwend {

namespace {

ScreenReply text_reply(int status, std::string text) {
  ScreenReply reply;
  reply.status = status;
  reply.content_type = "text/plain; charset=utf-8";
  reply.own_body = std::move(text);
  // body() makes its view from own_body when asked, so the reply can be moved without leaving a
  // view of the old string.
  reply.owns_body = true;
  return reply;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& screen_headers() {
  static const std::vector<std::pair<std::string, std::string>> headers = {
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
       "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-store"},
      {"Referrer-Policy", "no-referrer"},
      {"X-Frame-Options", "DENY"},
  };
  return headers;
}

ScreenReply screen_reply(std::string_view method, std::string_view path, const DayBoard& board) {
  // HEAD gets the same reply as GET, body included.
  if (method != "GET" && method != "HEAD") {
    ScreenReply reply = text_reply(405, "Only GET and HEAD are answered here.\n");
    reply.headers.push_back({"Allow", "GET, HEAD"});
    return reply;
  }
  if (const PageFile* file = page_file(path)) {
    ScreenReply reply;
    reply.content_type = std::string(file->content_type);
    reply.shared_body = file->text;
    return reply;
  }
  if (path == "/state.json" || path == "/map.svg") {
    ScreenReply reply;
    // Taken once and kept in the reply: the view set below points into this edition, which the
    // game may replace meanwhile.
    reply.edition = board.current();
    if (path == "/state.json") {
      reply.content_type = "application/json";
      reply.shared_body = reply.edition->state_json;
    } else if (reply.edition->map_svg.empty()) {
      return text_reply(404, "No day has been shown yet.\n");
    } else {
      reply.content_type = "image/svg+xml";
      reply.shared_body = reply.edition->map_svg;
    }
    return reply;
  }
  return text_reply(404, "Not found.\n");
}

}  // namespace hexwend
