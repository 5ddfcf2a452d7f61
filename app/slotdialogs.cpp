#include "app/slotdialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

#include "app/gameslots.h"
#include "dialogs/dialogbuttons.h"
#include "game/frontend.h"

namespace trivane {

namespace {

// The slot list line text starts with the two-digit number and a blank.
constexpr int LineNumberWidth = 3;
// The size the puzzle file dialog opens with, and the characters its name column keeps.
constexpr QSize FileDialogSize(820, 440);
constexpr int FileNameColumnCharacters = 16;

// A description in the player's language when it is one the program gives (a built-in puzzle's,
// a fixed slot's); a player's own description stays as written.
std::string shownDescription(const std::string& description) {
    for (const BuiltInPuzzle& puzzle : builtInPuzzleList())
        if (description == puzzle.description)
            return QCoreApplication::translate(GameTextContext, puzzle.description).toStdString();
    for (const char* given : {EmptySlotDescription, ExitSlotDescription, QuickSaveDescription})
        if (description == given)
            return QCoreApplication::translate("GameSlots", given).toStdString();
    return description;
}

QListWidget* makeSlotList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName("slotList");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Slot of the selected line, counting from `firstSlot`; the quick-save slot with none.
int slotOfLine(const QListWidget& list, int firstSlot) {
    const auto line = selectedSlotLine(list);
    return line ? *line + firstSlot : QuickSaveSlot;
}

} // namespace

void fillSlotList(QListWidget& list, const SlotTable& table, int firstSlot) {
    list.clear();
    for (int line = 1; line <= ListedSlotCount; ++line)
        list.addItem(QString::fromStdString(
            slotLineText(line, shownDescription(table[firstSlot + line - 1].description))));
}

std::optional<int> selectedSlotLine(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return list.row(selected.front());
}

CSaveGameDialog::CSaveGameDialog(const SlotTable& table, QWidget* parent)
    : QDialog(parent), list_(makeSlotList(this)), description_(new QLineEdit(this)) {
    setWindowTitle(tr("Save Game and Describe it"));
    useModalFrame(this);
    fillSlotList(*list_, table, FirstDescribedSlot);
    for (int line = 0; line < ListedSlotCount; ++line)
        emptyLines_[line] = table[FirstDescribedSlot + line].description == EmptySlotDescription;
    description_->setObjectName("descriptionEdit");
    QDialogButtonBox* buttons = makeOkCancelButtons(this);
    // Without a chosen line OK would save into the quick-save slot and drop the description.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select Where to Save:"), this));
    layout->addWidget(list_);
    layout->addWidget(new QLabel(tr("Enter Game Description:"), this));
    layout->addWidget(description_);
    layout->addWidget(buttons);

    // A double click selects like a single click and does nothing more.
    connect(list_, &QListWidget::itemSelectionChanged, this,
            &CSaveGameDialog::copyLineToDescription);
    // A line chosen with the mouse is followed by typing its description.
    connect(list_, &QListWidget::itemClicked, this, [this] {
        if (ok_->isEnabled()) description_->setFocus(Qt::OtherFocusReason);
    });
}

int CSaveGameDialog::chosenSlot() const {
    return slotOfLine(*list_, FirstDescribedSlot);
}

std::string CSaveGameDialog::description() const {
    return description_->text().toStdString();
}

void CSaveGameDialog::copyLineToDescription() {
    const auto line = selectedSlotLine(*list_);
    ok_->setEnabled(line.has_value());
    if (!line) return;
    if (emptyLines_[*line]) {
        // What the player typed stays; a description copied from another line goes.
        if (description_->text() == copied_) description_->clear();
        copied_.clear();
        return;
    }
    copied_ = list_->item(*line)->text().mid(LineNumberWidth);
    description_->setText(copied_);
    description_->selectAll();
}

CRestoreGameDialog::CRestoreGameDialog(const SlotTable& table, QWidget* parent)
    : QDialog(parent), list_(makeSlotList(this)) {
    setWindowTitle(tr("Restore Described Game"));
    useModalFrame(this);
    fillSlotList(*list_, table, FirstDescribedSlot);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select Game to Restore"), this));
    layout->addWidget(list_);
    layout->addWidget(makeOkCancelButtons(this));

    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int CRestoreGameDialog::chosenSlot() const {
    return slotOfLine(*list_, FirstDescribedSlot);
}

CPuzzlesDialog::CPuzzlesDialog(const QString& directory, QWidget* parent)
    : QDialog(parent), directory_(directory), list_(makeSlotList(this)),
      loadMessage_(new QLabel(this)) {
    setWindowTitle(tr("Puzzles"));
    useModalFrame(this);
    fillSlotList(*list_, puzzleSlots, 0);

    auto* loadButton = new QPushButton(tr("Load another puzzle set"), this);
    loadButton->setObjectName("loadPuzzleSetButton");
    loadButton->setAutoDefault(false);
    loadMessage_->setObjectName("loadMessage");
    loadMessage_->setWordWrap(true);
    loadMessage_->hide();

    auto* loadRow = new QHBoxLayout;
    loadRow->addWidget(new QLabel(tr("In the future if you get more puzzle (.puz) files:"), this));
    loadRow->addWidget(loadButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select puzzle to play:"), this));
    layout->addWidget(list_);
    layout->addLayout(loadRow);
    layout->addWidget(loadMessage_);
    layout->addWidget(makeOkCancelButtons(this));

    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(loadButton, &QPushButton::clicked, this, &CPuzzlesDialog::loadAnotherPuzzleSet);
}

std::optional<int> CPuzzlesDialog::chosenPuzzle() const {
    return selectedSlotLine(*list_);
}

QString CPuzzlesDialog::loadMessage() const {
    return loadMessage_->text();
}

void CPuzzlesDialog::loadAnotherPuzzleSet() {
    QFileDialog files(this, tr("Load another puzzle set"), directory_,
                      tr("Puzzle Files (*.puz)") + ";;" + tr("All Files (*)"));
    files.setObjectName("puzzleFileDialog");
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    // The places to go are a feature of Qt's own dialog; a desktop's dialog would drop them.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QList<QUrl> places;
    for (const QString& folder : QStringList{directory_} + places_)
        if (!folder.isEmpty()) places << QUrl::fromLocalFile(QDir::cleanPath(folder));
    files.setSidebarUrls(places);
    // Every column as wide as its entries need ("758 bytes", the file type, the date) and the
    // dialog wide enough to show them beside the places.
    if (auto* details = files.findChild<QTreeView*>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        details->header()->setMinimumSectionSize(details->fontMetrics().averageCharWidth() *
                                                 FileNameColumnCharacters);
    }
    files.resize(files.sizeHint().expandedTo(FileDialogSize));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return;

    const PuzzleSetLoad load = loadPuzzleSet(files.selectedFiles().front());
    loadMessage_->setText(load.message);
    loadMessage_->setVisible(!load.message.isEmpty());
    if (load.loaded) fillSlotList(*list_, puzzleSlots, 0);
}

} // namespace trivane
