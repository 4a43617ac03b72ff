// SPDX-License-Identifier: MIT
#include "number/Convert.h"

#include "number/Exception.h"
#include "number/Messages.h"

#include <optional>

namespace {

// A value at or above this would lose a bit with the next digit, hex or decimal.
constexpr std::uint32_t DigitGuard = 0x10000000;

// Appends what fits below the limit; false once the output is full.
bool Append(Text &output, std::string_view piece, std::size_t maxLength)
{
    // The output must not be longer than maxLength, or this unsigned difference would wrap;
    // FormatText keeps to that by stopping once the output is full.
    const std::size_t room = maxLength - output.size();
    output.append(piece.substr(0, room));
    return output.size() < maxLength;
}

Text DecimalText(std::int32_t value)
{
    // The magnitude in unsigned arithmetic, so -2147483648 has one too.
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;
    }
    // Ten digits are enough for the largest magnitude, 2147483648. They are stored last digit
    // first and read backwards below; the do-while lets 0 produce one digit.
    char digits[10];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    Text text;
    if (value < 0) {
        text.push_back('-');
    }
    while (count > 0) {
        text.push_back(digits[--count]);
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Gives no value for malformed or out-of-range text. Blanks are skipped only at the front, so "12
// " and "- 5" both fail.
std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
        if (i == text.size()) {
            return std::nullopt;
        }
    }
    std::uint32_t value = 0;
    if (text[i] == '$') {
        ++i;
        if (i == text.size()) {
            return std::nullopt;
        }
        for (; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            // Checked before the multiplication: the largest value let through, 0x0FFFFFFF,
            // becomes at most 0xFFFFFFFF with one more digit. Leading zeros do not count against
            // the limit, but a ninth significant digit is refused.
            if (digit < 0 || value >= DigitGuard) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // The sign negates modulo 2^32, so "-$1" and "$FFFFFFFF" both give -1.
        if (negative) {
            value = 0u - value;
        }
        // The 32 bits as a two's complement pattern.
        return static_cast<std::int32_t>(value);
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // The guard only prevents wrapping, since 268435455 * 10 + 9 still fits in 32 unsigned
        // bits; the signed range is checked after the loop.
        if (c < '0' || c > '9' || value >= DigitGuard) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (negative) {
        // The negative side reaches one further: "-2147483648" is accepted, while "2147483648"
        // fails the check below.
        if (value > 2147483648u) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(0u - value);
    }
    if (value > 2147483647u) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

Text FormatText(const Text &format, std::initializer_list<FormatArg> args, std::size_t maxLength)
{
    Text output;
    auto nextArg = args.begin();
    for (std::size_t i = 0; i < format.size() && output.size() < maxLength; ++i) {
        std::string_view piece(&format[i], 1);
        // Declared outside the branches because piece may view its characters until Append has
        // copied them.
        Text number;
        if (format[i] == '%') {
            if (i + 1 == format.size()) {
                break; // a lone "%" at the end produces nothing
            }
            const char directive = format[++i];
            if (directive == 's' || directive == 'd') {
                // A missing argument or one of the other kind inserts nothing.
                piece = {};
                if (nextArg != args.end()) {
                    if (directive == 's' && std::holds_alternative<Text>(*nextArg)) {
                        piece = std::get<Text>(*nextArg);
                    } else if (directive == 'd' && std::holds_alternative<std::int32_t>(*nextArg)) {
                        number = DecimalText(std::get<std::int32_t>(*nextArg));
                        piece = number;
                    }
                    // An argument of the wrong kind is used up as well, so a "%d" that meets a
                    // text prints nothing and the next directive takes the following argument.
                    ++nextArg;
                }
            } else if (directive == '%') {
                piece = "%";
            } else {
                // Both characters are copied and no argument is used: "%x" stays "%x".
                piece = std::string_view(&format[i - 1], 2); // not a directive: kept as written
            }
        }
        if (!Append(output, piece, maxLength)) {
            break;
        }
    }
    return output;
}

std::int32_t TextToInteger(const Text &text)
{
    if (const auto value = ParseInteger(text)) {
        return *value;
    }
    // The message is subject to FormatText's default limit, so a very long input text can push out
    // the words that follow it.
    throw EConvertError(FormatText(LoadStr(SInvalidInteger), {text}));
}

Text IntegerToText(std::int32_t value)
{
    return FormatText("%d", {value});
}
