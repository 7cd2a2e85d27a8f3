#include "app/platform_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/display_check.h"

namespace {

// One message held back. Qt's file, function and category names are static
// texts, so keeping the pointers is safe.
struct THeldMessage {
    QtMsgType Type;
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<THeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    std::vector<std::string> messages;
    for (const THeldMessage& held : heldMessages) messages.push_back(held.Text.toStdString());
    messages.push_back(text.toStdString());
    std::fprintf(stderr, "%s\n", PlatformFailureLine(messages, ProcessEnvironment).c_str());
    // Qt is half started: leave at once, as its abort would, but with code 1.
    std::_Exit(1);
}

}  // namespace

TPlatformStartMessages::TPlatformStartMessages() { previousHandler = qInstallMessageHandler(HoldOrFail); }

TPlatformStartMessages::~TPlatformStartMessages() {
    qInstallMessageHandler(previousHandler);
    std::vector<THeldMessage> held;
    held.swap(heldMessages);
    for (const THeldMessage& message : held) {
        const QMessageLogContext context(message.File, message.Line, message.Function, message.Category);
        qt_message_output(message.Type, context, message.Text);
    }
}
