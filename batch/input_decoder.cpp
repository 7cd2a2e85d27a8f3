/*
 * Hands out a descriptor's bytes as UTF-8, either copied straight through or converted by iconv.
 * The constructor fills the raw buffer far enough to see a UTF-16 mark and settles the encoding;
 * whether it opened a converter then decides which path Read takes. Both paths draw on the same
 * window of raw bytes, which FillRaw moves to the front and extends.
 */
#include "batch/input_decoder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace texwater::batch {

using table::InputError;

namespace {

constexpr std::size_t kRawChunk = 64 * 1024;

}  // namespace

InputDecoder::InputDecoder(int fd, const std::string& encoding) : fd_(fd), encoding_(encoding), raw_(kRawChunk) {
    // One read may bring a single byte, too few to tell a mark; a shorter input simply ends the
    // loop.
    while (rawEnd_ < 2 && FillRaw()) {
    }
    if (encoding_.empty() && rawEnd_ >= 2) {
        const std::string_view start(raw_.data(), 2);
        if (start == "\xFF\xFE") encoding_ = "UTF-16LE";
        if (start == "\xFE\xFF") encoding_ = "UTF-16BE";
        if (!encoding_.empty()) {
            utf16ByteOrderMark_ = true;
            rawBegin_ = 2;
        }
    }
    // No converter is needed: the bytes read above stay in raw_ for Read to pass on.
    if (encoding_.empty()) return;
    converter_ = ::iconv_open("UTF-8", encoding_.c_str());
    if (converter_ == reinterpret_cast<iconv_t>(-1)) {
        throw InputError("unknown encoding \"" + encoding_ + "\" ('iconv -l' lists the known ones)");
    }
}

InputDecoder::~InputDecoder() {
    if (converter_ != reinterpret_cast<iconv_t>(-1)) ::iconv_close(converter_);
}

bool InputDecoder::FillRaw() {
    if (eof_) return false;
    if (rawBegin_ > 0) {  // keep an incomplete character, at the front
        std::memmove(raw_.data(), raw_.data() + rawBegin_, rawEnd_ - rawBegin_);
        rawEnd_ -= rawBegin_;
        rawBegin_ = 0;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, raw_.data() + rawEnd_, raw_.size() - rawEnd_);
        if (n > 0) {
            rawEnd_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        if (errno != EINTR) throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
}

std::size_t InputDecoder::Read(char* buffer, std::size_t size) {
    if (converter_ == reinterpret_cast<iconv_t>(-1)) {  // UTF-8: passed on as it is
        if (rawBegin_ == rawEnd_ && !FillRaw()) return 0;
        const std::size_t n = std::min(size, rawEnd_ - rawBegin_);
        std::memcpy(buffer, raw_.data() + rawBegin_, n);
        rawBegin_ += n;
        return n;
    }
    return Convert(buffer, size);
}

std::size_t InputDecoder::Convert(char* buffer, std::size_t size) {
    char* out = buffer;
    std::size_t outLeft = size;
    for (;;) {
        if (rawBegin_ == rawEnd_ && !FillRaw()) return 0;
        char* in = raw_.data() + rawBegin_;
        std::size_t inLeft = rawEnd_ - rawBegin_;
        const std::size_t result = ::iconv(converter_, &in, &inLeft, &out, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        // iconv moves in past what it converted, so an incomplete character stays unread and
        // FillRaw puts it before the next bytes.
        rawBegin_ = static_cast<std::size_t>(in - raw_.data());
        const std::size_t produced = static_cast<std::size_t>(out - buffer);
        const long lines = linesOut_ + std::count(buffer, out, '\n');
        if (produced > 0) {  // a problem after it is met on the next call
            linesOut_ = lines;
            return produced;
        }
        if (error == EILSEQ) {
            throw InputError("not valid " + encoding_ + " text; name the table's encoding with --encoding", lines + 1);
        }
        // An incomplete character becomes an error only once no more bytes can complete it.
        if (!FillRaw()) {
            if (error == EINVAL) throw InputError("the input ends inside a " + encoding_ + " character", lines + 1);
            return 0;
        }
    }
}

}  // namespace texwater::batch
