#pragma once

#include <cstdint>
#include <string>

namespace tallyvane {

// What a file said about a record beyond the values of its typed fields, so that the record is written
// back as it was read. Only the JSON code looks inside.
struct FileExtras {
    // The JSON object of the fields that we do not know; "" when there are none.
    std::string unknownFields;
    // Bit n: the file lacked the record's n-th field, which is left out again while it has its default.
    std::uint64_t absentFields = 0;

    bool operator==(const FileExtras& other) const { return unknownFields == other.unknownFields; }
};

}  // namespace tallyvane
