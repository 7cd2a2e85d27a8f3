// Start-up: the application with its icon, the one window, the event loop.
// Takes no command line: arguments are ignored, Qt's own options among them.
#include "app/start_up.h"

int main(int, char* argv[]) { return RunTexwater(argv[0], ReadResource); }
