#ifndef HEXWEND_DRAW_SVG_WRITER_H_
#define HEXWEND_DRAW_SVG_WRITER_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/files.h"

namespace hexwend {

// Writes the elements of an SVG (or any XML) document into one text, or
// through to a file as it goes: every attribute value and text escaped,
// elements closed in the order opened.
class SvgWriter {
 public:
  // HTML has no empty-element tags outside a few void elements: there an
  // element with no text is written with its end tag.
  enum class Markup { kXml, kHtml };
  explicit SvgWriter(Markup markup = Markup::kXml) : markup_(markup) {}
  // Hands what it writes on to `sink` a little at a time, so that a
  // document of any size holds only a few kilobytes here.
  explicit SvgWriter(OutputChannel* sink, Markup markup = Markup::kXml)
      : markup_(markup), sink_(sink) {}

  // One attribute: a name and its value, unescaped.
  using Attribute = std::pair<std::string_view, std::string>;
  using Attributes = std::initializer_list<Attribute>;

  // Opens an element that holds others; close() ends the innermost one.
  void open(std::string_view tag, Attributes attributes = {});
  void close();
  // A whole element: empty, or holding the text given.
  void element(std::string_view tag, Attributes attributes, std::string_view text = "");
  // An element holding a <title>, the text a browser shows on hovering.
  void titled(std::string_view tag, Attributes attributes, std::string_view title);
  // The same, its title written a piece at a time, so that a long one is
  // never held whole: start_titled, then each piece, then end_titled.
  void start_titled(std::string_view tag, Attributes attributes);
  void add_to_title(std::string_view piece);
  void end_titled(std::string_view tag);
  // Hands on at once what is held, so that another writer can go on after it.
  void hand_on_held() {
    if (sink_ != nullptr) hand_on();
  }
  // Markup already written by another writer, taken as it is.
  void append(std::string_view markup) {
    out_ += markup;
    spill();
  }

  // The document, every element still open closed; with a sink, all of it
  // is handed on and the text returned is empty.
  std::string finish();
  void reserve(size_t bytes) {
    if (sink_ == nullptr) out_.reserve(bytes);
  }

 private:
  void start_tag(std::string_view tag, Attributes attributes);
  void spill() {
    if (sink_ != nullptr && out_.size() >= kMostHeld) hand_on();
  }
  void hand_on();

  static constexpr size_t kMostHeld = size_t{1} << 15;

  Markup markup_;
  OutputChannel* sink_ = nullptr;
  std::string out_;
  std::vector<std::string> open_;
};

}  // namespace hexwend

#endif  // HEXWEND_DRAW_SVG_WRITER_H_
