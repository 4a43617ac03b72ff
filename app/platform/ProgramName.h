// SPDX-License-Identifier: MIT
#pragma once

// The program's name where one is needed before, or without, the title
// derived from the executable: the first word of the command line given to
// Qt (the instance part of the window class) and to the re-executed image.
inline constexpr char ProgramName[] = "numgen";
