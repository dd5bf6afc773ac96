#pragma once
// The banks' labels by what they say: a letter's name or sound, a pair's sound, a picture word, a
// number, an animal's call. Each is looked up in the bank's own table (bank_tables.h), so no caller
// spells one. A letter, pair or animal the bank does not hold gives "", a label no bank has: a table
// of callers checks at compile time that each of its rows found one.

#include "sound/bank_tables.h"

#include <span>
#include <string_view>

namespace qv::sound {

namespace detail {

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The label of the table made of `prefix` and then `key`.
constexpr std::string_view labelOf(std::span<const BankSound> table, std::string_view prefix, std::string_view key) {
    for (const BankSound& s : table) {
        if (s.label.size() == prefix.size() + key.size() && s.label.starts_with(prefix) && s.label.ends_with(key))
            return s.label;
    }
    return {};
}

} // namespace detail

// A letter of either case.
constexpr std::string_view letterName(char letter) {
    const char key[] = {detail::upper(letter)};
    return detail::labelOf(kLetterNames, "soundSFX_high", {key, 1});
}
constexpr std::string_view letterSound(char letter) {
    const char key[] = {detail::upper(letter)};
    return detail::labelOf(kLetterSounds, "soundSFX_", {key, 1});
}
// A picture word by its first letter ("sfApple" for a).
constexpr std::string_view pictureWord(char letter) {
    for (const BankSound& s : kPictureWords)
        if (s.label.size() > 2 && s.label[2] == detail::upper(letter)) return s.label;
    return {};
}
// A pair in capitals ("CK").
constexpr std::string_view pairSound(std::string_view pair) { return detail::labelOf(kPairSounds, "soundSFX_", pair); }
// A digit from '1' to '9'.
constexpr std::string_view numberName(char digit) {
    const char key[] = {digit};
    return detail::labelOf(kNumbers, "Number", {key, 1});
}
// An animal as the animal table names it ("WoodPecker").
constexpr std::string_view animalCall(std::string_view animal) {
    return detail::labelOf(kAnimalCalls, "soundSFX_", animal);
}

} // namespace qv::sound
