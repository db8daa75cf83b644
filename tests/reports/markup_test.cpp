#include "reports/markup.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(Markup, EscapesWhatWouldBreakADocumentAndKeepsTheRest) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<a b=\"c\">&amp;", "&lt;a b=&quot;c&quot;&gt;&amp;amp;"},
        {"O'Neil\tPeña\r\n大谷 🥎", "O'Neil\tPeña\r\n大谷 🥎"},
        {"\0\x1B\x7F"sv, "���"},
        {"Pe\xF1<", "Pe�&lt;"},     // Latin-1
        {"\xE5<b", "�&lt;b"},       // cut short
        {"\xC0\xBC", "��"},         // an overlong "<"
        {"\xED\xA0\x80", "�"},      // half of a surrogate pair
        {"\xEF\xBF\xBF", "�"},      // U+FFFF
        {"\xF4\x90\x80\x80", "�"},  // beyond U+10FFFF
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeMarkup(text), escaped);
}

}  // namespace
}  // namespace tallyvane
