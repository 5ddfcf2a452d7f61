// The OK and Cancel buttons every modal dialog of the program ends with.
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

} // namespace trivane
