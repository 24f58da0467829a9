#pragma once

// The letters and digits of plain ASCII, whatever the user's locale says. Designs and program
// names are read byte by byte, and a locale's single-byte classes would take a byte of a UTF-8
// sequence for a letter of its own, and lower it.
constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char ToAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
