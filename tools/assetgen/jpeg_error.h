// Error handling for libjpeg calls. libjpeg reports a fatal error by calling
// error_exit, which must not return: this one records the message and jumps
// back to the setjmp of the caller, which then cleans up and reports it.
#pragma once

#include <jpeglib.h>

#include <csetjmp>

namespace texwater::assets {

struct JpegErrorManager {
    jpeg_error_mgr pub;  // first, so that libjpeg's pointer is ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void JumpOnJpegError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

}  // namespace texwater::assets
