// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The full path of the running executable as the system reports it.
QString ExecutablePath();
