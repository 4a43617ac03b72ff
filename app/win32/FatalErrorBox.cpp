// SPDX-License-Identifier: MIT
#include "app/win32/FatalErrorBox.h"

#include "app/core/ApplicationTitle.h"
#include "app/win32/CodeAddress.h"
#include "app/win32/StopBox.h"
#include "app/win32/System.h"
#include "number/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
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
    const std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name)
        return name.get();
    return type.name();
}
} // namespace

ErrorDescription DescribeError(const std::exception_ptr &error)
{
    ErrorDescription description;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        description = {e.ClassName(), e.Message(),
                       ThrowOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (const std::exception &e) {
        description = {TypeName(typeid(e)), e.what(),
                       ThrowOffset(dynamic_cast<const void *>(&e), nullptr)};
    } catch (...) {
        if (const std::type_info *type = abi::__cxa_current_exception_type())
            description = {TypeName(*type), {}, ThrowOffset(nullptr, type)};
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

void ShowFatalErrorBox(const std::exception_ptr &error)
{
    const Text module = FileNameOfPath(FromWide(ExecutablePath()), "\\/");
    ShowStopBox("Application Error", FatalErrorText(DescribeError(error), module), nullptr, true);
}

void ShowFatalErrorBoxIfPossible(const std::exception_ptr &error) noexcept
{
    try {
        ShowFatalErrorBox(error);
    } catch (...) {
    }
}
