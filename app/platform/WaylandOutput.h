// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The scale of the compositor's first output, the screen Qt makes primary,
// asked on a connection of its own to the socket at path before Qt connects;
// 1 when there is no answer. Qt reads its own scale factor only as it
// starts, so the program must know the output's scale before then to have Qt
// undo it.
int WaylandOutputScale(const QByteArray &socketPath);
