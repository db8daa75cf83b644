#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyvane {

struct SvgPoint {
    double x = 0;
    double y = 0;

    SvgPoint operator+(SvgPoint offset) const { return {x + offset.x, y + offset.y}; }
};

struct SvgLine {
    SvgPoint from;
    SvgPoint to;
};

enum class Align : std::uint8_t { Left, Centre };
enum class Slant : std::uint8_t { Upright, Italic };

// As the sheet's face sets the text, pair kerning left out. A character that the face lacks is taken to be
// a square that fills the line, since the viewer sets it in another face.
double WidthOf(std::string_view text, int size, Slant slant = Slant::Upright);

// The largest size up to the given one at which the text is no wider than `room`. Not every viewer honours
// SVG's own textLength.
int SizeToFit(std::string_view text, int size, double room);

// Where the letters of a text lie, from the top of its highest ink to the foot of its lowest.
struct SvgBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // Boxes that only touch leave each other's letters alone.
    bool Overlaps(const SvgBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Measured as WidthOf does; blanks at either end take room but leave no mark.
SvgBox BoxOf(std::string_view text, SvgPoint at, int size, Align align, Slant slant = Slant::Upright);

// A drawing in the making; what is added later lies on top. Texts are given as they are to be read, and a
// text's point is on its baseline. Sizes are px.
class SvgDocument {
public:
    // definitions: the groups that Use refers to by their ids.
    explicit SvgDocument(std::string definitions) : definitions_(std::move(definitions)) {}

    void Use(std::string_view id, SvgPoint origin);
    void Line(SvgLine line, int width);
    void Line(SvgLine line, std::string_view style);
    void Rectangle(SvgPoint corner, double width, double height, std::string_view style);
    void Triangle(SvgPoint a, SvgPoint b, SvgPoint c, std::string_view style);

    // An empty text adds nothing.
    void Text(std::string_view text, SvgPoint at, int size, Align align);

    struct Span {
        std::string_view text;
        SvgPoint at;
    };
    // One left-aligned text in several places; there must be at least one.
    void Text(const std::vector<Span>& spans, int size);

    struct Link {
        std::string_view text;
        std::string_view address;
        std::string_view title;
    };
    // Centred and in italics.
    void TextWithLink(std::string_view text, const Link& link, SvgPoint at, int size);

    // Keeps the point on the canvas. Rectangles and texts see to that themselves.
    void Cover(SvgPoint point);

    // How far right the texts written so far reach between two heights; 0 when none lies there.
    double RightOfTexts(double top, double bottom) const;

    // The canvas is of the given size, unless that would cut something off.
    std::string Finish(int width, int height) const;

private:
    void BeginText(SvgPoint at, int size, Align align, std::string_view fontStyle = "normal");
    void BeginSpan(SvgPoint at);
    void AddText(std::string_view text, SvgPoint at, int size, Align align, Slant slant = Slant::Upright);

    std::string definitions_;
    std::string body_;
    SvgPoint extent_;
    std::vector<SvgBox> texts_;
};

}  // namespace tallyvane
