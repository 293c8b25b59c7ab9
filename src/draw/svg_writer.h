#ifndef HEXWEND_TOOLS_SVG_WRITER_H_
#define HEXWEND_TOOLS_SVG_WRITER_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexwend {

// Writes the elements of an SVG (or any XML) document into one text: every
// attribute value and text escaped, elements closed in the order opened.
class SvgWriter {
 public:
  // HTML has no empty-element tags outside a few void elements: there an
  // element with no text is written with its end tag.
  enum class Markup { kXml, kHtml };
  explicit SvgWriter(Markup markup = Markup::kXml) : markup_(markup) {}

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
  // Markup already written by another writer, taken as it is.
  void append(std::string_view markup) { out_ += markup; }

  // The document, every element still open closed.
  std::string finish();
  void reserve(size_t bytes) { out_.reserve(bytes); }

 private:
  void start_tag(std::string_view tag, Attributes attributes);

  Markup markup_;
  std::string out_;
  std::vector<std::string> open_;
};

}  // namespace hexwend

#endif  // HEXWEND_TOOLS_SVG_WRITER_H_
