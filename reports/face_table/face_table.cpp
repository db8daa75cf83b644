// Writes the metrics of a TrueType face as a C++ table, so that the score sheet can measure its text without
// the face's file and without a font library: usage: face_table NAME FONT.ttf OUTPUT.cpp
//
// It reads the tables head (units per em, form of loca), hhea (ascender, descender, count of advances), hmtx
// (advances), cmap (Unicode to glyph, formats 4 and 12) and loca with glyf (each glyph's ink from its
// header).

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The font's bytes, read big-endian; a read past the end is a damaged file.
class Bytes {
public:
    explicit Bytes(std::string data) : data_(std::move(data)) {}

    // The first byte is the highest: the bytes 1 and 2 give 1 * 256 + 2 = 258. Without the cast to
    // unsigned char, a byte from 0x80 up could be negative and would overwrite the higher bits.
    // The size is at most 4, the width of the result.
    std::uint32_t U(std::size_t at, int size) const {
        if (at + size > data_.size()) throw std::out_of_range("the font file ends early");
        std::uint32_t value = 0;
        for (int n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(data_[at + n]);
        return value;
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(U(at, 2)); }
    // The same 16 bits read as two's complement, so 0xFF38 is -200. Depths below the baseline need
    // this.
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return U(at, 4); }

    // Gives the table's offset from the start of the file. The directory follows a header of 12
    // bytes, in records of 16 with the tag first and the offset at byte 8, so the third record
    // starts at 44 and its offset is read at 52.
    std::size_t Table(std::string_view tag) const {
        const int tables = U16(4);
        for (int n = 0; n < tables; ++n) {
            const std::size_t record = 12 + 16 * static_cast<std::size_t>(n);
            if (data_.compare(record, 4, tag) == 0) return U32(record + 8);
        }
        throw std::runtime_error("the font has no table " + std::string(tag));
    }

private:
    std::string data_;
};

using CharacterMap = std::map<char32_t, int>;  // to the glyph; glyph 0 is the missing one

// A segment is a range of characters, described by one entry in each of four parallel arrays: end,
// start, delta and range offset.
void ReadFormat4(const Bytes& font, std::size_t at, CharacterMap& map) {
    // The field holds twice the number of segments.
    const std::size_t segments = font.U16(at + 6) / 2;
    const std::size_t ends = at + 14;
    // The extra 2 skips a padding word between the ends and the starts.
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t rangeOffsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint16_t end = font.U16(ends + 2 * s);
        const std::uint16_t delta = font.U16(deltas + 2 * s);
        const std::size_t rangeOffset = rangeOffsets + 2 * s;
        // The counter is wider than 16 bits, so it can step past an end of 0xFFFF. That character
        // itself belongs to the segment that closes the list and is left out.
        for (std::uint32_t c = font.U16(starts + 2 * s); c <= end && c != 0xFFFF; ++c) {
            std::uint32_t glyph = c;
            if (const std::uint16_t offset = font.U16(rangeOffset); offset != 0) {
                // The offset counts bytes from its own place in the array. With an offset of 8 and
                // a start of 65, character 67 is read 8 + 2 * 2 = 12 bytes further on.
                glyph = font.U16(rangeOffset + offset + 2 * (c - font.U16(starts + 2 * s)));
                // Checked before the delta is added, which would turn the missing glyph into some
                // other one.
                if (glyph == 0) continue;
            }
            // The sum wraps at 65536, which is how a delta can be negative: 65 + 65500 becomes
            // glyph 29.
            map.emplace(c, static_cast<std::uint16_t>(glyph + delta));
        }
    }
}

// Each group has 12 bytes: first character, last character and the glyph of the first. The glyphs
// run on in step, so in a group from 65 with glyph 36, character 67 gets glyph 38.
void ReadFormat12(const Bytes& font, std::size_t at, CharacterMap& map) {
    const std::uint32_t groups = font.U32(at + 12);
    for (std::uint32_t g = 0; g < groups; ++g) {
        const std::size_t group = at + 16 + 12 * static_cast<std::size_t>(g);
        const std::uint32_t first = font.U32(group);
        for (std::uint32_t c = first; c <= font.U32(group + 4); ++c) {
            map.emplace(c, static_cast<int>(font.U32(group + 8) + c - first));
        }
    }
}

// Of the Unicode subtables, the full one where there is one.
CharacterMap ReadCharacterMap(const Bytes& font) {
    const std::size_t cmap = font.Table("cmap");
    CharacterMap map;
    std::optional<std::size_t> basic;
    for (int n = 0; n < font.U16(cmap + 2); ++n) {
        const std::size_t record = cmap + 4 + 8 * static_cast<std::size_t>(n);
        const int platform = font.U16(record);
        const int encoding = font.U16(record + 2);
        const std::size_t at = cmap + font.U32(record + 4);
        const int format = font.U16(at);
        // Platform 0 is Unicode itself. Platform 3 is Windows, where encoding 1 covers the first
        // 65536 characters and 10 covers all of Unicode.
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 12) {
            ReadFormat12(font, at, map);
            return map;
        }
        // Only remembered for now, since a format 12 subtable may still follow in the list.
        if (unicode && format == 4 && !basic) basic = at;
    }
    if (!basic) throw std::runtime_error("the font maps no Unicode");
    ReadFormat4(font, *basic, map);
    return map;
}

struct Glyph {
    int advance = 0;
    int top = 0;  // of its ink, above the baseline; both 0 for a glyph without ink
    int bottom = 0;
};

// Everything stays in font units. The units per em, needed to scale them, are written once by
// TableOf.
Glyph ReadGlyph(const Bytes& font, int glyph) {
    const std::size_t hhea = font.Table("hhea");
    const std::size_t hmtx = font.Table("hmtx");
    const std::size_t head = font.Table("head");
    const int advances = font.U16(hhea + 34);
    // Glyphs beyond the last advance share it, as in fonts of fixed width: with 3 advances, glyph
    // 10 takes entry 2. An entry has 4 bytes, and the advance is the first 2.
    Glyph metrics{.advance = font.U16(hmtx + 4 * static_cast<std::size_t>(std::min(glyph, advances - 1)))};

    const bool longOffsets = font.S16(head + 50) != 0;
    const std::size_t loca = font.Table("loca");
    const auto offset = [&](int n) -> std::size_t {
        const auto index = static_cast<std::size_t>(n);
        // The short form stores half the offset, so 150 stands for byte 300.
        return longOffsets ? font.U32(loca + 4 * index) : 2 * std::size_t{font.U16(loca + 2 * index)};
    };
    // The list has one entry more than there are glyphs, so the last glyph has a next one too.
    // Equal offsets mean a glyph without an outline, such as a space, and its ink stays at 0.
    if (offset(glyph + 1) > offset(glyph)) {
        const std::size_t header = font.Table("glyf") + offset(glyph);
        metrics.bottom = font.S16(header + 4);
        metrics.top = font.S16(header + 8);
    }
    return metrics;
}

std::string TableOf(const Bytes& font, std::string_view name) {
    const std::size_t head = font.Table("head");
    const std::size_t hhea = font.Table("hhea");
    std::ostringstream out;
    out << "// Made by the build from the face's file.\n"
        << "#include \"reports/typeface.h\"\n\n"
        << "namespace tallyvane {\nnamespace {\n\nconstexpr GlyphMetrics kGlyphs[] = {\n";
    // The map is sorted by character, so the table comes out in ascending order with each
    // character once.
    for (const auto& [code, glyph] : ReadCharacterMap(font)) {
        const Glyph metrics = ReadGlyph(font, glyph);
        out << "    {" << static_cast<std::uint32_t>(code) << ", " << metrics.advance << ", " << metrics.top
            << ", " << metrics.bottom << "},\n";
    }
    out << "};\n\n}  // namespace\n\nextern const Typeface " << name << "{" << font.U16(head + 18) << ", "
        << font.S16(hhea + 4) << ", " << font.S16(hhea + 6) << ", kGlyphs};\n\n}  // namespace tallyvane\n";
    return out.str();
}

}  // namespace

// Returns 2 for wrong arguments and 1 for a font that cannot be used, so that a build step can
// stop on either.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: face_table NAME FONT.ttf OUTPUT.cpp\n";
        return 2;
    }
    // A file that cannot be opened leaves the data empty, and the first read then fails as for a
    // font that ends early.
    std::ifstream in(argv[2], std::ios::binary);
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        // The whole table is built before the output is opened, so a damaged font leaves an
        // earlier output as it was.
        const std::string table = TableOf(Bytes(std::move(data)), argv[1]);
        std::ofstream(argv[3], std::ios::binary) << table;
    } catch (const std::exception& failure) {
        std::cerr << argv[2] << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
