// The two web links and the pointer feedback over the logo.
#include <string>

#include "ui/layout.h"
#include "ui/open_address.h"
#include "ui/tform1.h"

namespace {

// Busy pointer on the clicked control while the desktop takes the address,
// the hand point afterwards, whatever the outcome.
void OpenWithBusyPointer(TControl* control, const std::string& address) {
    control->SetCursor(Qt::WaitCursor);
    OpenAddress(address);
    control->SetCursor(Qt::PointingHandCursor);
}

}  // namespace

void TForm1::LabDorvanClick(TControl*) {
    // The caption is the address, used unchanged: nothing trimmed or appended.
    OpenWithBusyPointer(LabDorvan, "http://" + LabDorvan->Caption().toLatin1().toStdString());
}

void TForm1::Kavro_logoClick(TControl*) {
    OpenWithBusyPointer(Kavro_logo, std::string("http://") + LogoLinkHost + "/joomla/page");
}

void TForm1::Kavro_logoMouseMove(TControl*, const TMouseArgs&) {
    Kavro_logo->SetCursor(Qt::PointingHandCursor);
}
