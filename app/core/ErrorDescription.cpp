// SPDX-License-Identifier: MIT
#include "app/core/ErrorDescription.h"

#include "number/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {
// Turns an exception into a class name, a message and a throw offset, and words these for the
// error boxes. DescribeError rethrows the exception to learn its type, then cuts both texts to
// length; FatalErrorText lays out the result. The two Format functions write into the caller's
// buffer and allocate nothing, and the functions that return Text build on them.
constexpr std::size_t MaxClassNameLength = 31;

Text CutTo(Text text, std::size_t length)
{
    if (text.size() > length)
        text.resize(length);
    return text;
}

// The readable name of a C++ type, "std::bad_alloc" rather than "St9bad_alloc".
Text TypeName(const std::type_info &type)
{
    int status = 0;
    // The demangled name comes from malloc, so free must release it; if demangling fails, the raw
    // name is returned.
    const std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name)
        return name.get();
    return type.name();
}
} // namespace

ErrorDescription DescribeError(const std::exception_ptr &error, ThrowOffsetOf throwOffset)
{
    ErrorDescription description;
    try {
        // The pointer must not be null, since rethrow_exception requires an exception.
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        // The cast to void gives the address of the whole thrown object, even where e is a base
        // part at an offset inside it.
        description = {e.ClassName(), e.Message(),
                       throwOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (const std::exception &e) {
        description = {TypeName(typeid(e)), e.what(),
                       throwOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (...) {
        // A thrown int, say, comes without a known object address here, so the throw is looked up
        // by type.
        if (const std::type_info *type = abi::__cxa_current_exception_type())
            description = {TypeName(*type), {}, throwOffset(nullptr, type)};
        if (description.className.empty())
            description.className = "Exception";
    }
    description.className = CutTo(description.className, MaxClassNameLength);
    description.message = CutTo(description.message, MaxTextLength);
    return description;
}

Text FatalErrorText(const ErrorDescription &error, std::string_view moduleName)
{
    Text text = "Exception " + error.className + " in\n";
    text += "module ";
    text += moduleName;
    text += " at " + CodeAddressText(error.offset) + ".\n";
    text += error.message;
    if (!error.message.empty() && error.message.back() != '.')
        text += '.';
    return text;
}

void FormatCodeAddress(std::uintptr_t offset, char (&out)[10]) noexcept
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Offsets beyond 4 GiB keep their low 32 bits; no executable is that big.
    const auto value = static_cast<std::uint32_t>(offset);
    for (int i = 0; i < 8; ++i) {
        // The last four digits move one place right to leave position 4 for the colon. For
        // 0x12A3C, i = 3 shifts by 16 and puts 1 at position 3; i = 4 shifts by 12 and puts 2 at
        // position 5.
        const int position = i < 4 ? i : i + 1;
        out[position] = digits[(value >> (28 - 4 * i)) & 0xF];
    }
    out[4] = ':';
    out[9] = '\0';
}

Text CodeAddressText(std::uintptr_t offset)
{
    char buffer[10];
    FormatCodeAddress(offset, buffer);
    return buffer;
}

void FormatFailureCode(int code, char (&out)[4]) noexcept
{
    // Just the last three digits are kept, and code must not be negative, or the remainders would
    // give characters below '0'.
    out[0] = char('0' + code / 100 % 10);
    out[1] = char('0' + code / 10 % 10);
    out[2] = char('0' + code % 10);
    out[3] = '\0';
}

Text RuntimeErrorText(int failureCode, std::uintptr_t offset)
{
    char code[4];
    FormatFailureCode(failureCode, code);
    return Text("Runtime error ") + code + " at " + CodeAddressText(offset) + ".";
}
