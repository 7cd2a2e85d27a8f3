#include "batch/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace texwater::batch {

namespace {

constexpr std::size_t kFlushBytes = 64 * 1024;

// The temporary file, for the signal handler: a plain buffer, since the
// handler may only make async-signal-safe calls.
char gTempPath[4096];
volatile std::sig_atomic_t gTempPathSet = 0;

extern "C" void RemoveTempAndDie(int signal) {
    if (gTempPathSet) ::unlink(gTempPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CleanUpOnSignals(const std::string& temp) {
    if (temp.size() >= sizeof gTempPath) return;  // the rare path too long to keep: left behind
    std::memcpy(gTempPath, temp.c_str(), temp.size() + 1);
    gTempPathSet = 1;
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, RemoveTempAndDie);
}

void ForgetTemp() {
    gTempPathSet = 0;
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
}

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// The file to write: the target of a symbolic link, else path itself.
std::string ResolvedTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target(real);
            std::free(real);
            return target;
        }
    }
    return path;
}

// Mode of a new file: 0666 less the umask, as the shell would create it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives fd the owner and group of the file replaced, as far as this process
// may: root any, others their own groups; where it may not, the file is
// theirs, as a new file would be.
void KeepOwner(int fd, const struct stat& replaced) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
}

// A file in dir with no name until it is linked: one that no crash or
// SIGKILL can leave behind. -1 where the file system (or a missing /proc,
// needed to link it) does not allow it, with errno EOPNOTSUPP.
int OpenUnnamed(const std::string& dir) {
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;  // kernels and file systems without it
    return fd;
}

}  // namespace

Output::Output() = default;

Output::Output(const std::string& path) : name_(path), target_(ResolvedTarget(path)) {
    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) throw OutputError("is a directory");
    if (exists && !S_ISREG(st.st_mode)) {  // a device or pipe: written as it is, never replaced
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) throw OutputError(Reason("cannot open"));
        target_.clear();
        return;
    }
    const std::size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string temp = dir + "." + base + ".XXXXXX";
    fd_ = OpenUnnamed(dir);
    unnamed_ = fd_ >= 0;
    if (!unnamed_ && errno == EOPNOTSUPP) fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0) throw OutputError(Reason("cannot create a file beside it"));
    if (exists) KeepOwner(fd_, st);
    if (::fchmod(fd_, exists ? st.st_mode & 07777 : NewFileMode()) != 0) {
        const std::string reason = Reason("cannot set its mode");
        ::close(fd_);
        if (!unnamed_) ::unlink(temp.c_str());
        throw OutputError(reason);
    }
    temp_ = temp;
    if (!unnamed_) CleanUpOnSignals(temp_);
}

Output::~Output() {
    if (fd_ > 2) ::close(fd_);
    if (!temp_.empty() && !unnamed_) {
        ::unlink(temp_.c_str());
        ForgetTemp();
    }
}

void Output::Write(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kFlushBytes) Flush();
}

void Output::Flush() {
    const char* p = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw OutputError(Reason("cannot write"));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void Output::Commit() {
    Flush();
    if (temp_.empty()) return;  // standard output, a device or a pipe
    if (::fsync(fd_) != 0) throw OutputError(Reason("cannot write"));
    if (unnamed_) LinkUnnamed();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw OutputError(Reason("cannot write"));
    if (::rename(temp_.c_str(), target_.c_str()) != 0) throw OutputError(Reason("cannot replace it"));
    temp_.clear();
    ForgetTemp();
}

void Output::LinkUnnamed() {
    // A name beside the target, for the moment before the rename; linkat
    // refuses one that exists, so another is tried.
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0;; ++attempt) {
        std::string temp = temp_;
        const int reserved = ::mkstemp(temp.data());  // finds a free name
        if (reserved < 0) throw OutputError(Reason("cannot name it"));
        ::close(reserved);
        ::unlink(temp.c_str());
        CleanUpOnSignals(temp);
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = temp;
            unnamed_ = false;
            return;
        }
        ForgetTemp();
        if (errno != EEXIST || attempt == 100) throw OutputError(Reason("cannot name it"));
    }
}

}  // namespace texwater::batch
