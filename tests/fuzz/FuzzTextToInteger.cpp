// SPDX-License-Identifier: MIT
// Feeds any text of up to 255 bytes to TextToInteger and checks it against a
// small model of the bound syntax: blanks, an optional sign, then decimal
// digits or "$" and hex digits, and nothing else.
#include "number/Convert.h"
#include "number/Exception.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Template = "' is not a valid integer value";

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void Check(bool holds, const char *what)
{
    if (!holds)
        Fail(what);
}

int DigitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct Parsed
{
    bool negative = false;
    bool hex = false;
    std::string_view digits; // leading zeros stripped; "0" for zero
};

// The shape of an accepted text, without its range.
std::optional<Parsed> Shape(std::string_view text)
{
    Parsed parsed;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    if (text[i] == '+' || text[i] == '-')
        parsed.negative = text[i++] == '-';
    if (i < text.size() && text[i] == '$') {
        parsed.hex = true;
        ++i;
    }
    std::string_view digits = text.substr(i);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (DigitValue(c, parsed.hex) < 0)
            return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    parsed.digits =
        first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
    return parsed;
}

// The value the model accepts, or nothing.
std::optional<std::int32_t> ModelValue(std::string_view text)
{
    const std::optional<Parsed> parsed = Shape(text);
    if (!parsed || parsed->digits.size() > 11)
        return std::nullopt; // more than 11 significant digits is out of range either way
    std::int64_t magnitude = 0;
    for (char c : parsed->digits)
        magnitude = magnitude * (parsed->hex ? 16 : 10) + DigitValue(c, parsed->hex);
    if (parsed->hex) {
        if (magnitude > 0xFFFFFFFFll)
            return std::nullopt;
        auto bits = static_cast<std::uint32_t>(magnitude);
        if (parsed->negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    const std::int64_t value = parsed->negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > MaxTextLength)
        return -1; // a bound text has at most 255 characters
    const Text text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = ModelValue(text);
    try {
        const std::int32_t value = TextToInteger(text);
        Check(expected.has_value(), "a text outside the syntax or range was accepted");
        Check(value == *expected, "an accepted text gave the wrong value");
        const std::optional<Parsed> parsed = Shape(text);
        if (!parsed->hex) {
            // The canonical form of a decimal text comes back through IntegerToText.
            Text canonical(parsed->digits);
            if (parsed->negative && canonical != "0")
                canonical.insert(0, 1, '-');
            Check(IntegerToText(value) == canonical, "IntegerToText is not the canonical form");
        }
    } catch (const EConvertError &error) {
        Check(!expected.has_value(), "a valid text was rejected");
        const Text message = ("'" + text).append(Template).substr(0, MaxTextLength);
        Check(error.Message() == message, "the message is not the filled template cut at 255");
    } catch (...) {
        Fail("something other than EConvertError escaped");
    }
    return 0;
}
