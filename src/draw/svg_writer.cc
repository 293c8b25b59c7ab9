#include "draw/svg_writer.h"

#include "draw/svg_layout.h"

namespace hexwend {

namespace {

// Whether a byte stands for itself in markup, as xml_escape leaves it.
bool plain(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 32 && byte < 127 && c != '&' && c != '<' && c != '>' && c != '"';
}

// xml_escape(text) added to out: the runs of plain bytes, which are most
// of any text, copied as they are, and the rest escaped.
void add_escaped(std::string& out, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && plain(text[end])) ++end;
    out.append(text.data() + start, end - start);
    if (end == text.size()) return;
    // The rest from the first byte that is not plain, up to the next plain
    // one: a UTF-8 sequence is never cut, since its bytes are all >= 128.
    size_t next = end;
    while (next < text.size() && !plain(text[next])) ++next;
    out += xml_escape(text.substr(end, next - end));
    start = next;
  }
}

}  // namespace

void SvgWriter::start_tag(std::string_view tag, Attributes attributes) {
  out_ += '<';
  out_ += tag;
  for (const Attribute& attribute : attributes) {
    out_ += ' ';
    out_ += attribute.first;
    out_ += "=\"";
    add_escaped(out_, attribute.second);
    out_ += '"';
  }
}

void SvgWriter::open(std::string_view tag, Attributes attributes) {
  start_tag(tag, attributes);
  out_ += ">\n";
  open_.emplace_back(tag);
  spill();
}

void SvgWriter::close() {
  if (open_.empty()) return;
  out_ += "</";
  out_ += open_.back();
  out_ += ">\n";
  open_.pop_back();
  spill();
}

void SvgWriter::element(std::string_view tag, Attributes attributes, std::string_view text) {
  start_tag(tag, attributes);
  if (text.empty() && (markup_ == Markup::kXml || tag == "meta")) {
    out_ += "/>\n";
    spill();
    return;
  }
  out_ += '>';
  add_escaped(out_, text);
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
  spill();
}

void SvgWriter::titled(std::string_view tag, Attributes attributes, std::string_view title) {
  start_tag(tag, attributes);
  out_ += "><title>";
  add_escaped(out_, title);
  out_ += "</title></";
  out_ += tag;
  out_ += ">\n";
  spill();
}

void SvgWriter::start_titled(std::string_view tag, Attributes attributes) {
  start_tag(tag, attributes);
  out_ += "><title>";
}

void SvgWriter::add_to_title(std::string_view piece) {
  add_escaped(out_, piece);
  spill();
}

void SvgWriter::end_titled(std::string_view tag) {
  out_ += "</title></";
  out_ += tag;
  out_ += ">\n";
  spill();
}

// Pictures go to files only from the world tool, whose command ends when the
// file it draws into fails.
void SvgWriter::hand_on() {
  sink_->write(out_).or_end_run();
  out_.clear();
}

std::string SvgWriter::finish() {
  while (!open_.empty()) close();
  if (sink_ != nullptr) {
    hand_on();
    return "";
  }
  return std::move(out_);
}

}  // namespace hexwend
