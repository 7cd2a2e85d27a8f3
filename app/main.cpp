// Start-up: the application with its icon, the one window, the event loop.
// Takes no command line and reads no file, setting or environment of its own.
#include "app/start_up.h"

int main(int argc, char* argv[]) { return RunTexwater(argc, argv, ReadResource); }
