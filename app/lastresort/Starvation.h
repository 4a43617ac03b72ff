// SPDX-License-Identifier: MIT
#pragma once

// What the program does when the system gives it too little to run on.
//
// Address space and data size (ulimit -v, ulimit -d): Qt and the libraries under it do not survive
// running out of memory while they start (GLib aborts, some libraries crash,
// Qt waits for a thread it could not start, library initialisers throw).
// So before any library initialises, the program checks that the room a
// start-up takes is there, with a wide margin; without it the process ends
// at once as a task that cannot start (ExitCode::CannotRun), with one line on
// standard error.
//
// Descriptors (ulimit -n): GLib aborts when it cannot make its wake-up
// pipes, and with a few more Qt starts without its plugins and fonts and
// answers nothing. So the same check makes sure that the descriptors a
// start-up takes are free below the limit, raising the soft limit where the
// hard one leaves room, and otherwise ends the process the same way.
//
// Threads: app/platform/ThreadStarts.h.

// Ends the process as above where the address space or the descriptors left
// cannot take a start; returns otherwise. Called before any library
// initialises (Inheritance.h); the runtime-error box's image is spared.
void EndUnlessRoomToStart(int argc, char **argv);
