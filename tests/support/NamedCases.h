// SPDX-License-Identifier: MIT
#pragma once

// Table-driven GoogleTest cases that carry their own names. A row type
// derives from NamedCase, so the name is the first field of every row:
//
//     struct AcceptedCase : NamedCase
//     {
//         Text text;
//         std::int32_t value;
//     };
//     const AcceptedCase Accepted[] = {{"LeadingBlank", " 12", 12}, ...};
//     class TextAccepted : public ::testing::TestWithParam<AcceptedCase> {};
//     TEST_P(TextAccepted, GivesTheValue) { ... }
//     NAMED_CASES(TextAccepted, Accepted);
//
// The test is then TextAccepted.GivesTheValue/LeadingBlank, and a failure
// prints the row's name instead of its bytes.
#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace named_cases {

struct NamedCase
{
    const char *name;
};

// Found through the row's base class, and preferred to GoogleTest's own
// PrintTo as the more constrained of the two.
template <std::derived_from<NamedCase> Row> void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

struct RowName
{
    template <class Info> std::string operator()(const Info &info) const { return info.param.name; }
};

} // namespace named_cases

using named_cases::NamedCase;

// Runs every TEST_P of Suite once for each row of the table rows.
#define NAMED_CASES(Suite, rows)                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(rows), ::named_cases::RowName{})
