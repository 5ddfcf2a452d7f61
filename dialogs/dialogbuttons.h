// The OK and Cancel buttons every modal dialog of the program ends with, and the frame they
// share.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace trivane {

// An OK / Cancel button box owned by `dialog`, wired to its accept and reject.
inline QDialogButtonBox* makeOkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A caption with a close button and no minimize or maximize button: a modal dialog is neither
// put away nor enlarged, it is answered.
inline void useModalFrame(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

} // namespace trivane
