#pragma once

#include <string_view>

#include "core/result.h"
#include "core/team_record.h"

namespace tallyvane {

// A team from a spreadsheet. A malformed line fails the whole file, and the reason gives its number; so
// does a second player of the same name and number. A line of empty fields, as a spreadsheet's empty rows
// are written, adds nobody.
//
//     Tigers
//     Manager,Ann,Coach,Bob
//     Number,Name,Position,Order,Bats,Throws,Key    (a heading, which is not read)
//     12,John Smith,SS,1,RH,RH,k1                   (and so on, a player a line)
Result<TeamRecord> DecodeTeamCsv(std::string_view text);

}  // namespace tallyvane
