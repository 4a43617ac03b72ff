// SPDX-License-Identifier: MIT
#pragma once

#include "text/Text.h"

#include <exception>

// The root of the program's error objects. Every error carries a message of
// at most MaxTextLength characters in code page 1251.
class Exception : public std::exception
{
public:
    explicit Exception(Text message);

    const Text &Message() const noexcept { return message_; }
    // The class name as the fatal error box shows it.
    virtual const char *ClassName() const noexcept { return "Exception"; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    Text message_;
};

// A text that is not a valid integer.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EConvertError"; }
};
