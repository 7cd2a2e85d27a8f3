// Start-up: the application with its icon, the one window, the event loop.
#pragma once

#include "ui/pictures.h"

// Runs the program with the built-in pictures read through read. Qt is given
// only programName (argv[0], may be null): the program takes no command line,
// so no argument can change the window; Qt's environment variables still
// apply. Returns the exit code: 0 when the window has been closed, 1 with one
// line on stderr when no display can be reached or a picture cannot be
// decoded.
int RunTexwater(const char* programName, const TResourceReader& read);
