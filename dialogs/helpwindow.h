// The help window: a modeless window with the list of help topics and the chosen topic's text
// in a column that grows with the window, and its illustration beside them. At most one is open.
#pragma once

#include <QDialog>

#include <memory>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace trivane {

class CDib;

// Width in pixels of the topic list, measured when the help window opens.
extern int topicListWidth;

// The help window ("Helpful Information For Orbalon").
class CHelpWindow : public QDialog {
    Q_OBJECT

public:
    // Builds the window with the topics and the opening text; openHelpWindow shows it.
    explicit CHelpWindow(QWidget* parent);
    // Lets go of the help window hook.
    ~CHelpWindow() override;

    // Puts a topic text (lines ended by "\r\n") into the text field.
    void showText(const char* text);
    // The picture the illustration is drawn into: the view's when it is set, else its own.
    CDib& picture();
    // Where the illustration is painted: right of the topic list, to the window's edges.
    QWidget* illustrationArea() const { return area; }

    // Selects `topic` in the list without choosing it again (-1 clears the selection): the view
    // showed that topic's text for a clicked piece.
    void markTopic(int topic);

protected:
    // Places the column and the illustration for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The topic column left, the illustration right, sharing the window's width.
    void placeControls();
    // The list's selection changed: select the topic's illustration and show its text.
    void onSelectionChanged();
    // Closed by the close box, OK or Escape: forget the window so that it can open again.
    void onFinished();

    QPushButton* okButton = nullptr;     // "OK"
    QListWidget* topicList = nullptr;    // the 21 topics
    QPlainTextEdit* topicText = nullptr; // the topic text, read-only
    QWidget* column = nullptr;           // label, list, text and button, one above the other
    QWidget* area = nullptr;             // the illustration
    std::unique_ptr<CDib> ownPicture;    // drawn into while the view has none
};

// Opens the help window with the main window as its parent, or brings the open one to the
// front. A window without a parent deletes itself when it closes.
void openHelpWindow(QWidget* parent);

// Closes the help window if it is open.
void closeHelpWindow();

// True while the help window is open.
bool helpWindowIsOpen();

// The open help window, or nullptr.
CHelpWindow* helpWindow();

} // namespace trivane
