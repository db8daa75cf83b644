#pragma once

#include <span>

// The metrics of the face in which the score sheet is set, made by the build from the face's own files.
namespace tallyvane {

// In font units, up from the baseline.
struct GlyphMetrics {
    char32_t code = 0;
    short advance = 0;
    short top = 0;  // of its ink; top and bottom are 0 for a glyph that leaves none
    short bottom = 0;
};

struct Typeface {
    int unitsPerEm = 0;
    int ascender = 0;
    int descender = 0;                     // below 0
    std::span<const GlyphMetrics> glyphs;  // by their code
};

// Liberation Sans, whose advances are Arial's, upright and in italics.
extern const Typeface kSheetFace;
extern const Typeface kSheetItalicFace;

}  // namespace tallyvane
