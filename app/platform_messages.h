// Qt's messages while its window-system platform starts. When no platform
// can start (a display that is set but does not answer, a platform that is
// not installed) Qt prints its warnings and aborts (exit code 134) with
// advice to reinstall; the program ends instead with exit code 1 and one line
// of its own (PlatformFailureLine) naming what failed. While the guard lives,
// Qt's messages are held back; when it ends, the held ones are passed on to
// the handler that was in place before.
#pragma once

class TPlatformStartMessages {
public:
    TPlatformStartMessages();
    ~TPlatformStartMessages();
    TPlatformStartMessages(const TPlatformStartMessages&) = delete;
    TPlatformStartMessages& operator=(const TPlatformStartMessages&) = delete;
};
