/*
 * Gathers SVG elements in body_ as they are added and measures them on the way. extent_ holds the
 * farthest right and lowest point that the canvas must include, and texts_ the boxes of the texts,
 * which RightOfTexts searches. Widths are sums of glyph advances from a typeface table, scaled
 * from font units to px. Lines, triangles and used groups do not move extent_, so a caller has to
 * Cover what may lie outside the canvas. Finish sizes the canvas from what has been added so far,
 * so it belongs at the end.
 */
#include "reports/svg_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/number_or_text.h"
#include "reports/markup.h"
#include "reports/typeface.h"

namespace tallyvane {
namespace {

// The placeholders take width, height, definitions and body, in that order. As this is a format
// string, a literal brace added to it must be doubled.
constexpr std::string_view kDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg"
  xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/"
  xmlns:cc="http://creativecommons.org/ns#" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
  width="{}" height="{}">
<defs>{}</defs>
{}</svg>
)";

// Filled with size, font style, text-align and text-anchor; the last two use different words for
// the middle.
constexpr std::string_view kTextStyle =
    "font-size:{}px;font-style:{};font-variant:normal;font-weight:normal;font-stretch:normal;text-align:{};"
    "line-height:125%;letter-spacing:0px;word-spacing:0px;writing-mode:lr-tb;text-anchor:{};fill:#000000;"
    "fill-opacity:1;stroke:none;font-family:Arial,'Liberation Sans',sans-serif;";

// Left free beyond the drawing when the canvas has to grow.
constexpr double kMargin = 20;

template <class... Values>
void Append(std::string& text, fmt::format_string<Values...> format, Values&&... values) {
    fmt::format_to(std::back_inserter(text), format, std::forward<Values>(values)...);
}

// The suffix tells the ends of a line apart: "1" gives x1 and y1, an empty one x and y.
std::string Attributes(SvgPoint point, std::string_view suffix = "") {
    return fmt::format(R"(x{0}="{1}" y{0}="{2}")", suffix, PlainNumber(point.x), PlainNumber(point.y));
}

std::string Coordinates(SvgPoint point) { return PlainNumber(point.x) + "," + PlainNumber(point.y); }

const Typeface& FaceOf(Slant slant) { return slant == Slant::Italic ? kSheetItalicFace : kSheetFace; }

GlyphMetrics MetricsOf(const Typeface& face, char32_t code) {
    // The sheet's texts keep their blanks, and a viewer sets a line break or a tab among them as a blank.
    if (code == U'\n' || code == U'\t') code = U' ';
    // A binary search, so the face's glyphs must be sorted by code. It yields the first code not
    // below the wanted one, hence the test for equality.
    const auto found = std::ranges::lower_bound(face.glyphs, code, {}, &GlyphMetrics::code);
    if (found != face.glyphs.end() && found->code == code) return *found;
    const auto em = static_cast<short>(face.unitsPerEm);
    return {code, em, static_cast<short>(face.ascender), static_cast<short>(face.descender)};
}

bool LeavesInk(const GlyphMetrics& glyph) { return glyph.top != glyph.bottom; }

// In font units.
double AdvanceOf(const Typeface& face, std::u32string_view text) {
    double advance = 0;
    for (const char32_t code : text) advance += MetricsOf(face, code).advance;
    return advance;
}

}  // namespace

// An advance of 3072 units at 20 px, in a face of 2048 units per em, is 30 px wide.
double WidthOf(std::string_view text, int size, Slant slant) {
    const Typeface& face = FaceOf(slant);
    return AdvanceOf(face, MarkupCharacters(text)) * size / face.unitsPerEm;
}

// Stops at 1 even if the text is still too wide, so the result does not guarantee a fit. The text
// is measured upright.
int SizeToFit(std::string_view text, int size, double room) {
    while (size > 1 && WidthOf(text, size) > room) --size;
    return size;
}

SvgBox BoxOf(std::string_view text, SvgPoint at, int size, Align align, Slant slant) {
    const Typeface& face = FaceOf(slant);
    const double scale = static_cast<double>(size) / face.unitsPerEm;
    const std::u32string characters = MarkupCharacters(text);
    const auto inked = [&](char32_t code) { return LeavesInk(MetricsOf(face, code)); };
    const auto first = std::ranges::find_if(characters, inked);
    // Centring goes by the full advance, including blanks at the ends, which shift the visible
    // letters.
    const double start = align == Align::Left ? at.x : at.x - AdvanceOf(face, characters) * scale / 2;
    if (first == characters.end()) return {start, at.y, start, at.y};

    // The base of the reverse iterator lies just past the last inked character, so the range
    // leaves out trailing blanks but keeps those between words.
    const auto last = std::ranges::find_if(characters.rbegin(), characters.rend(), inked).base();
    // Starting from 0 keeps the baseline in the box, even for a text whose ink lies wholly above
    // it.
    int top = 0;
    int bottom = 0;
    for (auto c = first; c != last; ++c) {
        // One that leaves no ink has a top and a bottom of 0.
        const GlyphMetrics glyph = MetricsOf(face, *c);
        top = std::max<int>(top, glyph.top);
        bottom = std::min<int>(bottom, glyph.bottom);
    }
    const double left = start + AdvanceOf(face, {characters.begin(), first}) * scale;
    // Font units grow upwards and SVG's y downwards, hence the subtraction: with the baseline at
    // 100 and a scale of 0.01, a top of 1400 lies at 86 and a bottom of -400 at 104.
    return {left, at.y - top * scale, left + AdvanceOf(face, {first, last}) * scale, at.y - bottom * scale};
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
    // The far corner is enough, as the canvas grows only to the right and downwards.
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
    // Measures the text as given, since escaping can make it longer than what is read.
    AddText(text, at, size, align);
}

void SvgDocument::Text(const std::vector<Span>& spans, int size) {
    BeginText(spans.front().at, size, Align::Left);
    for (const Span& span : spans) {
        BeginSpan(span.at);
        Append(body_, "{}</tspan>", EscapeMarkup(span.text));
        // Each span gets a box of its own, so one at another height does not widen the others'
        // rows.
        AddText(span.text, span.at, size, Align::Left);
    }
    body_ += "</text>\n";
}

void SvgDocument::TextWithLink(std::string_view text, const Link& link, SvgPoint at, int size) {
    BeginText(at, size, Align::Centre, "italic");
    BeginSpan(at);
    Append(body_, "{}<a xlink:href=\"{}\" target=\"new\" xlink:title=\"{}\">{}</a></tspan></text>\n",
           EscapeMarkup(text), EscapeMarkup(link.address), EscapeMarkup(link.title), EscapeMarkup(link.text));
    // Both parts are measured as one text, because they are centred together.
    AddText(std::string(text).append(link.text), at, size, Align::Centre, Slant::Italic);
}

void SvgDocument::Cover(SvgPoint point) {
    extent_ = {std::max(extent_.x, point.x), std::max(extent_.y, point.y)};
}

double SvgDocument::RightOfTexts(double top, double bottom) const {
    double right = 0;
    for (const SvgBox& box : texts_) {
        // A box that only touches the band does not count: one from 10 to 20 lies outside 20 to
        // 30.
        if (box.top < bottom && top < box.bottom) right = std::max(right, box.right);
    }
    return right;
}

std::string SvgDocument::Finish(int width, int height) const {
    const auto length = [](double given, double needed) {
        // Width and height grow independently. A given 800 stays for a need of 790, while 805.5
        // gives 825.5 with the margin, rounded up to 826.
        return PlainNumber(needed > given ? std::ceil(needed + kMargin) : given);
    };
    return fmt::format(kDocument, length(width, extent_.x), length(height, extent_.y), definitions_, body_);
}

void SvgDocument::BeginText(SvgPoint at, int size, Align align, std::string_view fontStyle) {
    const bool left = align == Align::Left;
    // Without preserve, a viewer would collapse the blanks that the measuring counts.
    body_ += R"(<text xml:space="preserve" style=")";
    Append(body_, kTextStyle, size, fontStyle, left ? "start" : "center", left ? "start" : "middle");
    Append(body_, "\" {}>", Attributes(at));
}

void SvgDocument::BeginSpan(SvgPoint at) { Append(body_, "<tspan {}>", Attributes(at)); }

void SvgDocument::AddText(std::string_view text, SvgPoint at, int size, Align align, Slant slant) {
    texts_.push_back(BoxOf(text, at, size, align, slant));
    // The canvas keeps the room that a text may take, blanks and all, down to the face's lowest letters.
    const Typeface& face = FaceOf(slant);
    const double width = WidthOf(text, size, slant);
    // The face stores its descender as a negative number, so the sign is turned to reach below the
    // baseline.
    const double descent = -static_cast<double>(face.descender) * size / face.unitsPerEm;
    // A centred text reaches only half its width to the right of its point.
    Cover(at + SvgPoint{align == Align::Left ? width : width / 2, descent});
}

}  // namespace tallyvane
