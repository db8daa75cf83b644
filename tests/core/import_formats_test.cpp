/*
 * Checks the text readers behind imports: one CSV line cut into fields, a whole team file read
 * into a TeamRecord, and a listing cut into entry names. The tests pass literal text and compare
 * whole values, so a changed rule shows as a different list or record. A malformed line gives a
 * false result, which for a team also carries a Reason() with the line number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/csv.h"
#include "core/listing.h"
#include "core/team_csv.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;

TEST(Csv, SplitsALineIntoFields) {
    // A comma ends a field rather than starting one, so "," holds one empty field and the last
    // comma of "a,, b ," adds none. A quote is special only where it opens a field: the one in
    // 6'2" stays, and the blank before "x" makes its quotes plain text.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {",", {""}},
        {"a,, b ,", {"a", "", " b "}},
        {R"(12,"Smith, Jr.",SS)", {"12", "Smith, Jr.", "SS"}},
        {R"("a""b","","""",)", {"a\"b", "", "\""}},
        {R"(6'2", "x")", {"6'2\"", " \"x\""}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(*ParseCSVLine(line), fields) << line;
    EXPECT_THAT(*ParseCSVLine(R"(a,b;"c;d";e)", ';'), ElementsAre("a,b", "c;d", "e"));
    for (const char* line : {R"(")", R"(a,"b)", R"("a"")", R"("a"b)", R"("a" ,b)"}) {
        EXPECT_FALSE(ParseCSVLine(line)) << line;
    }
}

TEST(TeamCsv, ReadsTheSameTeamWhateverEndsTheLines) {
    TeamRecord tigers{{"Tigers", "Ann", "Bob"}};
    tigers.Players = {{{"Smith, Jr.", "12"}, POSITION::ShortStop, "LH", "RH", "1", "k1"},
                      {{"Zoë", "00"}, POSITION::Catcher, "", "", "", ""},
                      {{"", "7"}, POSITION::Bench, "", "", "", ""}};
    for (const char* ending : {"\n", "\r\n", "\r\r\n", "\r\r\r\n"}) {
        std::string text = "\xEF\xBB\xBF";
        for (const char* line :
             {R"("Tigers")", "Manager,Ann,Coach,Bob", R"("a heading is not read)",
              R"(12,"Smith, Jr.",SS,1,LH,RH,k1,more)", "", ",,,,,,", R"("",,"")", "00,Zoë,C"}) {
            text.append(line).append(ending);
        }
        // The closing 7 has no line ending and still becomes a player. The blank line and the two
        // rows of empty fields give none.
        EXPECT_EQ(*DecodeTeamCsv(text + "7"), tigers);
    }
}

TEST(TeamCsv, TakesWhatLittleAShortFileHas) {
    // No text at all gives the name "new", but an empty first line gives an empty name.
    EXPECT_EQ(*DecodeTeamCsv(""), TeamRecord{{"new"}});
    EXPECT_EQ(*DecodeTeamCsv("\nManager,Ann,Coach"), (TeamRecord{{"", "Ann", ""}}));
}

TEST(TeamCsv, NamesAMalformedLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tigers\n\n\n1,Ann\n\n2,\"Bo\n3,Cy\n", "line 6: a quote is not closed"},
        // Every report would make the two one man; numbers compare as the statistics compare them.
        {"Tigers\n\n\n12,Ann\n7,Bo\n012,Ann\n", "line 6: #12 Ann is already on this team, on line 4"},
        {"Tigers\n\n\n7,Bo\n00,Cy\n7,Bob\n0,Cy\n", "line 7: #00 Cy is already on this team, on line 5"},
    };
    for (const auto& [text, reason] : cases) {
        const auto team = DecodeTeamCsv(text);
        ASSERT_FALSE(team) << text;
        EXPECT_EQ(team.Reason(), reason);
    }
}

TEST(Listing, IsCutAtControlCharactersOnly) {
    EXPECT_THAT(ListingEntries("\xEF\xBB\xBF[Spring]\r\n\r\nLos Niños.tem\tb.gam\x7F c.csv"),
                ElementsAre("[Spring]", "Los Niños.tem", "b.gam", " c.csv"));
    EXPECT_THAT(ListingEntries("\r\n"), ElementsAre());
}

TEST(Listing, AFolderIsANameInBrackets) {
    for (const char* entry : {"[Spring]", "[]", "[[a]"}) EXPECT_TRUE(stringIsDir(entry)) << entry;
    for (const char* entry : {"", "[", "a]", "[a].tem", "[a][b]"}) EXPECT_FALSE(stringIsDir(entry)) << entry;
}

}  // namespace
}  // namespace tallyvane
