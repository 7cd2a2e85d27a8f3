// Takes the addresses that the window asks the desktop to open (through the
// kit's recorder, in place of a browser) and notes the two links' pointers at
// that moment.
#pragma once

#include <vector>

#include "tests/kit/address_recorder.h"
#include "ui/tform1.h"

class AddressReceiver {
public:
    explicit AddressReceiver(const TForm1& form) {
        recorder_.OnOpen = [this, &form](const QString& address) {
            opened.push_back({address, form.LabDorvan->Cursor(), form.Kavro_logo->Cursor()});
        };
    }

    struct Opened {
        QString Address;
        Qt::CursorShape LabelCursor;
        Qt::CursorShape LogoCursor;
    };
    std::vector<Opened> opened;

    std::vector<QString> Addresses() const {
        std::vector<QString> addresses;
        for (const Opened& o : opened) addresses.push_back(o.Address);
        return addresses;
    }

private:
    TAddressRecorder recorder_;
};
