// Start-up: the application with its icon, the one window, the event loop.
#pragma once

#include "ui/pictures.h"

// Runs the program with the built-in pictures read through read. Returns the
// exit code: 0 when the window has been closed, 1 (with a message on stderr)
// when a picture cannot be decoded.
int RunTexwater(int argc, char* argv[], const TResourceReader& read);
