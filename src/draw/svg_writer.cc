#include "draw/svg_writer.h"

#include "draw/svg_layout.h"

namespace hexwend {

void SvgWriter::start_tag(std::string_view tag, Attributes attributes) {
  out_ += '<';
  out_ += tag;
  for (const Attribute& attribute : attributes) {
    out_ += ' ';
    out_ += attribute.first;
    out_ += "=\"";
    out_ += xml_escape(attribute.second);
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
  out_ += xml_escape(text);
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
  spill();
}

void SvgWriter::titled(std::string_view tag, Attributes attributes, std::string_view title) {
  start_tag(tag, attributes);
  out_ += "><title>";
  out_ += xml_escape(title);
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
  out_ += xml_escape(piece);
  spill();
}

void SvgWriter::end_titled(std::string_view tag) {
  out_ += "</title></";
  out_ += tag;
  out_ += ">\n";
  spill();
}

void SvgWriter::hand_on() {
  sink_->write(out_);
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
