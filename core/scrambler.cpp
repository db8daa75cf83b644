/*
 * Replaces each character found in the alphabet by the one a number of places further on, wrapping
 * at the end, and leaves others as they are. The same shift turns the text back.
 */
#include "core/scrambler.h"

#include "core/one_based.h"

namespace tallyvane {
namespace {

// Stored passwords depend on this order.
constexpr std::string_view kAlphabet =
    "/@BScaWyDz6%_.hmo2rQq8RV;bTH9w4p=<EixXZt&>kdluv]M3}PsnN$A[U-I+e F:Of0)j,7#L?(K!5GCJ^Y{1g*";
static_assert(kAlphabet.size() == 89);

std::string Shifted(std::string_view text, int shift) {
    // A shift of -3 gives 86 steps: place 8 goes to 94 % 89, which is 5.
    const int steps = Count(kAlphabet) + shift % Count(kAlphabet);  // never negative
    std::string shifted(text);
    for (char& c : shifted) {
        const std::size_t place = kAlphabet.find(c);
        if (place != std::string_view::npos) c = kAlphabet[(place + steps) % kAlphabet.size()];
    }
    return shifted;
}

}  // namespace

std::string encryptString(std::string_view text, int shift) { return Shifted(text, shift); }
std::string unencryptString(std::string_view text, int shift) { return Shifted(text, -shift); }

}  // namespace tallyvane
