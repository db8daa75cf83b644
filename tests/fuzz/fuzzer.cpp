// fuzzer --READER CORPUS [libFuzzer's options]: seeds the folder CORPUS and fuzzes that reader. With a file
// in place of the folder, tries that file alone.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "core/folder.h"
#include "tests/fuzz/json_mutator.h"
#include "tests/fuzz/readers.h"

namespace {

using namespace tallyvane;

// Set by LLVMFuzzerInitialize before any input is tried; Seed and LLVMFuzzerTestOneInput use it
// without a check.
const Reader* chosen = nullptr;  // libFuzzer's callbacks take no context

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

bool Seed(const Folder& corpus) {
    int number = 0;
    // Writes seed-1, seed-2 and so on, and stops at the first that cannot be written.
    return std::ranges::all_of(chosen->seeds(), [&](const std::string& seed) {
        return static_cast<bool>(corpus.Write(fmt::format("seed-{}", ++number), seed));
    });
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const Reader& reader : kReaders) {
        // The count is tested first, as both the reader and the path must be there before they are
        // read.
        if (*argc >= 3 && (*argv)[1] == fmt::format("--{}", reader.name)) chosen = &reader;
    }
    // The order matters: Seed needs a chosen reader, and a path that is a regular file must not be
    // seeded as a folder.
    if (chosen == nullptr || !(std::filesystem::is_regular_file((*argv)[2]) || Seed(Folder((*argv)[2])))) {
        fmt::print(stderr, "usage: fuzzer --READER CORPUS|FILE [libFuzzer's options]\n");
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->tryFile(AsText(data, size));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    // Seeds divisible by 8 leave the change to libFuzzer's own mutation of bytes, which can also
    // yield broken JSON. So does text that MutateJson cannot change, or a result too long for the
    // buffer.
    const auto changed = seed % 8 == 0 ? std::nullopt : MutateJson(AsText(data, size), seed);
    if (!changed || changed->size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(*changed, data);
    return changed->size();
}
}
