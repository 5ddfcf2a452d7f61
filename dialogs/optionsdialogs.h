// The option dialogs "Set Game Options" and "Advanced Options": each shows the current settings
// selected in its lists, and OK stores the chosen entries through the front end's settings lock;
// Cancel and closing the dialog change nothing.
#pragma once

#include <QDialog>
#include <QString>

#include "game/frontend.h"

class QListWidget;
class QSpinBox;

namespace trivane {

// Selects the first entry of `list` that begins with `text`, compared without regard to case;
// none when no entry does.
void selectEntryByPrefix(QListWidget& list, const QString& text);

// The selected entry's text, or `unchanged` when no entry is selected.
std::string selectedEntryOr(const QListWidget& list, const std::string& unchanged);

// "Set Game Options": play level, players, who moves first and the time limit.
class CGameOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the current settings.
    explicit CGameOptionsDialog(QWidget* parent = nullptr);
    // Stores the chosen level, players, first mover and time limit, then closes as OK.
    void accept() override;

private:
    GameSettingsTexts settings_;
    QListWidget* level_;
    QListWidget* players_;
    QListWidget* firstMover_;
    QSpinBox* timeLimit_;
};

// "Advanced Options": the special pawn movement limit, the initial position and the cores the
// computer uses.
class CAdvancedOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the current settings.
    explicit CAdvancedOptionsDialog(QWidget* parent = nullptr);
    // Stores the chosen initial position, special pawn limit and cores, then closes as OK.
    void accept() override;

private:
    GameSettingsTexts settings_;
    QListWidget* specialPawn_;
    QListWidget* initialPosition_;
    QListWidget* cores_;
};

} // namespace trivane
