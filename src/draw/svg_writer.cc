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
}

void SvgWriter::close() {
  if (open_.empty()) return;
  out_ += "</" + open_.back() + ">\n";
  open_.pop_back();
}

void SvgWriter::element(std::string_view tag, Attributes attributes, std::string_view text) {
  start_tag(tag, attributes);
  if (text.empty() && (markup_ == Markup::kXml || tag == "meta")) {
    out_ += "/>\n";
    return;
  }
  out_ += '>';
  out_ += xml_escape(text);
  out_ += "</";
  out_ += tag;
  out_ += ">\n";
}

void SvgWriter::titled(std::string_view tag, Attributes attributes, std::string_view title) {
  start_tag(tag, attributes);
  out_ += "><title>";
  out_ += xml_escape(title);
  out_ += "</title></";
  out_ += tag;
  out_ += ">\n";
}

std::string SvgWriter::finish() {
  while (!open_.empty()) close();
  return std::move(out_);
}

}  // namespace hexwend
