// SPDX-License-Identifier: MIT
#pragma once

// What the program takes over from whoever started it, made safe as the very
// first code of the process: the dynamic loader runs it from the preinit
// array, after mapping the libraries and before any of their initialisers,
// so before any library opens a descriptor or starts a thread.
//
// - Standard input, output and error: each one that is closed is opened on
//   /dev/null. Otherwise the next descriptor opened (the program's signal
//   pipe, the X connection) would take its number, and a warning written to
//   "standard error" would go into the X connection.
// - SIGPIPE is ignored: a write to a standard stream that nobody reads any
//   more (a launcher or a shell pipeline that has gone) fails with EPIPE,
//   which every writer handles, instead of killing the program. SIGXFSZ is
//   ignored: a write past a file-size limit (ulimit -f; fontconfig's cache)
//   fails with EFBIG, and the cache is only an optimisation. The program
//   starts no other program, so nothing inherits these dispositions except
//   its own image restarted for the runtime-error box, which wants them too.
// - Then the room a start takes is checked (Starvation.h).
//
// The runtime-error box's image gets the same; it ignores the room check.

// Does all this unless it is done already: on Linux the loader has called it
// before any library initialised. Call first thing in main all the same, which
// also links it in.
void SettleInheritance(int argc, char **argv);
