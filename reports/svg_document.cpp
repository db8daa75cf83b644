#include "reports/svg_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/number_or_text.h"
#include "reports/markup.h"

namespace tallyvane {
namespace {

constexpr std::string_view kDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg"
  xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/"
  xmlns:cc="http://creativecommons.org/ns#" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
  width="{}" height="{}">
<defs>{}</defs>
{}</svg>
)";

constexpr std::string_view kTextStyle =
    "font-size:{}px;font-style:{};font-variant:normal;font-weight:normal;font-stretch:normal;text-align:{};"
    "line-height:125%;letter-spacing:0px;word-spacing:0px;writing-mode:lr-tb;text-anchor:{};fill:#000000;"
    "fill-opacity:1;stroke:none;font-family:Arial;";

// Left free beyond the drawing when the canvas has to grow.
constexpr double kMargin = 20;

template <class... Values>
void Append(std::string& text, fmt::format_string<Values...> format, Values&&... values) {
    fmt::format_to(std::back_inserter(text), format, std::forward<Values>(values)...);
}

std::string Attributes(SvgPoint point, std::string_view suffix = "") {
    return fmt::format(R"(x{0}="{1}" y{0}="{2}")", suffix, PlainNumber(point.x), PlainNumber(point.y));
}

std::string Coordinates(SvgPoint point) { return PlainNumber(point.x) + "," + PlainNumber(point.y); }

bool Among(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// They take room but leave no mark.
constexpr std::string_view kBlanks = " \n";
// The letters that reach below the baseline.
constexpr std::string_view kDescenders = "gjpqyQ,;()[]{}|_@$";

}  // namespace

double WidthOf(std::string_view text, int size) {
    double ems = 0;
    for (const char c : text) {
        if (Among(c, " \n!',./:;Ifijlt")) {
            ems += 0.28;
        } else if ((c & 0xC0) == 0x80) {  // a further byte of the same letter
            ems += 0.21;
        } else if (Among(c, "%@MWmw")) {
            ems += 1.02;
        } else {
            ems += c == '&' || (c >= 'A' && c <= 'Z') ? 0.78 : 0.59;
        }
    }
    return ems * size;
}

int SizeToFit(std::string_view text, int size, double room) {
    while (size > 1 && WidthOf(text, size) > room) --size;
    return size;
}

SvgBox BoxOf(std::string_view text, SvgPoint at, int size, Align align) {
    constexpr double kAscent = 0.72;  // ems, of the capitals and the tall small letters
    constexpr double kDescent = 0.22;
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {at.x, at.y, at.x, at.y};

    const std::string_view marked = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    const double start = align == Align::Left ? at.x : at.x - WidthOf(text, size) / 2;
    const double left = start + WidthOf(text.substr(0, first), size);
    // Beyond ASCII, a letter is taken to reach down.
    const bool descends =
        std::ranges::any_of(marked, [](char c) { return (c & 0x80) != 0 || Among(c, kDescenders); });
    return {left, at.y - kAscent * size, left + WidthOf(marked, size),
            at.y + (descends ? kDescent * size : 0)};
}

void SvgDocument::Use(std::string_view id, SvgPoint origin) {
    Append(body_, "<use xlink:href=\"#{}\" {}/>\n", id, Attributes(origin));
}

void SvgDocument::Line(SvgLine line, int width) {
    Append(body_, "<line {} {} stroke-width=\"{}\" stroke=\"black\"/>\n", Attributes(line.from, "1"),
           Attributes(line.to, "2"), width);
}

void SvgDocument::Line(SvgLine line, std::string_view style) {
    Append(body_, "<line {} {} style=\"{}\"/>\n", Attributes(line.from, "1"), Attributes(line.to, "2"),
           style);
}

void SvgDocument::Rectangle(SvgPoint corner, double width, double height, std::string_view style) {
    Append(body_, "<rect {} width=\"{}\" height=\"{}\" style=\"{}\"/>\n", Attributes(corner),
           PlainNumber(width), PlainNumber(height), style);
    Cover(corner + SvgPoint{width, height});
}

void SvgDocument::Triangle(SvgPoint a, SvgPoint b, SvgPoint c, std::string_view style) {
    Append(body_, "<polygon points=\"{} {} {}\" style=\"{}\"/>\n", Coordinates(a), Coordinates(b),
           Coordinates(c), style);
}

void SvgDocument::Text(std::string_view text, SvgPoint at, int size, Align align) {
    if (text.empty()) return;
    BeginText(at, size, align);
    BeginSpan(at);
    Append(body_, "{}</tspan></text>\n", EscapeMarkup(text));
    AddText(text, at, size, align);
}

void SvgDocument::Text(const std::vector<Span>& spans, int size) {
    BeginText(spans.front().at, size, Align::Left);
    for (const Span& span : spans) {
        BeginSpan(span.at);
        Append(body_, "{}</tspan>", EscapeMarkup(span.text));
        AddText(span.text, span.at, size, Align::Left);
    }
    body_ += "</text>\n";
}

void SvgDocument::TextWithLink(std::string_view text, const Link& link, SvgPoint at, int size) {
    BeginText(at, size, Align::Centre, "italic");
    BeginSpan(at);
    Append(body_, "{}<a xlink:href=\"{}\" target=\"new\" xlink:title=\"{}\">{}</a></tspan></text>\n",
           EscapeMarkup(text), EscapeMarkup(link.address), EscapeMarkup(link.title), EscapeMarkup(link.text));
    AddText(std::string(text).append(link.text), at, size, Align::Centre);
}

void SvgDocument::Cover(SvgPoint point) {
    extent_ = {std::max(extent_.x, point.x), std::max(extent_.y, point.y)};
}

double SvgDocument::RightOfTexts(double top, double bottom) const {
    double right = 0;
    for (const SvgBox& box : texts_) {
        if (box.top < bottom && top < box.bottom) right = std::max(right, box.right);
    }
    return right;
}

std::string SvgDocument::Finish(int width, int height) const {
    const auto length = [](double given, double needed) {
        return PlainNumber(needed > given ? std::ceil(needed + kMargin) : given);
    };
    return fmt::format(kDocument, length(width, extent_.x), length(height, extent_.y), definitions_, body_);
}

void SvgDocument::BeginText(SvgPoint at, int size, Align align, std::string_view fontStyle) {
    const bool left = align == Align::Left;
    body_ += R"(<text xml:space="preserve" style=")";
    Append(body_, kTextStyle, size, fontStyle, left ? "start" : "center", left ? "start" : "middle");
    Append(body_, "\" {}>", Attributes(at));
}

void SvgDocument::BeginSpan(SvgPoint at) { Append(body_, "<tspan {}>", Attributes(at)); }

void SvgDocument::AddText(std::string_view text, SvgPoint at, int size, Align align) {
    texts_.push_back(BoxOf(text, at, size, align));
    // The canvas keeps the room that a text may take, blanks and all.
    constexpr double kDescent = 0.22;  // ems
    const double width = WidthOf(text, size);
    Cover(at + SvgPoint{align == Align::Left ? width : width / 2, kDescent * size});
}

}  // namespace tallyvane
