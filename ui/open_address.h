// The desktop's service that opens a web address in the default browser.
#pragma once

#include <string>

// Opens address (single-byte text, e.g. "http://host/path") and returns once
// the desktop has taken it or failed. The outcome is deliberately not
// reported: the caller shows nothing of its own either way. The address is
// handed over as one argument, never through a shell.
void OpenAddress(const std::string& address);
