#include "dialogs/helpwindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include <mutex>

#include "help/illustration.h"
#include "help/illustrationtable.h"
#include "display/boardpicture.h"
#include "display/dib.h"

namespace trivane {

int topicListWidth = 450;

namespace {

// The template's sizes, in dialog units: a quarter of the average character width across,
// an eighth of the character height down. The window opens taller than the template, so that
// the list shows most topics at once.
constexpr int WindowHeightUnits = 260;
constexpr int ColumnWidthUnits = 258; // the list, the text field, at the opening size
constexpr int LabelHeightUnits = 8;
constexpr int ListHeightUnits = 28; // the least height of the list: three topics
constexpr int ListToTextUnits = 2;
constexpr int TextHeightUnits = 48; // the least height of the text field
constexpr int TextToButtonUnits = 1;
constexpr int ButtonWidthUnits = 50;
constexpr int ButtonHeightUnits = 14;
constexpr int UnitsPerCharacterWidth = 4;
constexpr int UnitsPerCharacterHeight = 8;
// The least width of the topic column and of the illustration, and how the column's height is
// shared out between the list (up to the height of all the topics) and the text.
constexpr int ColumnMinimumUnits = 160;
constexpr int IllustrationMinimumUnits = 60;
constexpr int ListStretch = 1;
constexpr int TextStretch = 1;
// The illustration is drawn from a picture twice as tall as wide; it keeps about that shape.
constexpr int IllustrationHeightPerWidth = 2;

constexpr int WindowFontPoints = 10;

// The one open window; null while none is open.
QPointer<CHelpWindow> openWindow;

// Dialog units of the window's font turned into pixels.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const int letterCount = static_cast<int>(letters.size());
        baseWidth = (metrics.horizontalAdvance(letters) + letterCount / 2) / letterCount;
        baseHeight = metrics.height();
    }
    int across(int units) const { return units * baseWidth / UnitsPerCharacterWidth; }
    int down(int units) const { return units * baseHeight / UnitsPerCharacterHeight; }

private:
    int baseWidth = 0;
    int baseHeight = 0;
};

// The illustration, re-rendered and stretched over the whole widget on every paint.
class IllustrationArea : public QWidget {
public:
    explicit IllustrationArea(CHelpWindow* owner) : QWidget(owner), owner(owner) {
        setObjectName(QStringLiteral("illustrationArea"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        CDib& picture = owner->picture();
        // The square map is shared with the board picture, which the game thread redraws.
        std::lock_guard lock(pictureMutex);
        RenderIllustration(picture);
        // Nearest-pixel stretch of the bottom-up picture, as every picture is shown.
        picture.Draw(
            [&painter](const std::uint8_t* pixels, int width, int height, int x, int y,
                       int drawWidth, int drawHeight) {
                const QImage wrapped(pixels, width, height, 3 * width, QImage::Format_BGR888);
                painter.drawImage(x, y,
                                  wrapped.mirrored().scaled(drawWidth, drawHeight,
                                                            Qt::IgnoreAspectRatio,
                                                            Qt::FastTransformation));
            },
            0, 0, width(), height());
    }

private:
    CHelpWindow* owner;
};

// Texts of the help module keep their carriage returns; the text field wants plain line feeds.
QString fieldText(const char* text) {
    return QCoreApplication::translate(HelpTextContext, text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void hookShowText(int topic, const char* text) {
    if (!openWindow) return;
    openWindow->showText(text);
    openWindow->markTopic(topic);
}

void hookInvalidate() {
    if (!openWindow) return;
    openWindow->update();
    openWindow->illustrationArea()->update();
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Helpful Information For Orbalon"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    setFont(QFont(QStringLiteral("Arial"), WindowFontPoints));
    const DialogUnits units(font());

    // Created in the template's order, which is also the tab order.
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setFixedSize(units.across(ButtonWidthUnits), units.down(ButtonHeightUnits));

    topicList = new QListWidget(this);
    topicList->setObjectName(QStringLiteral("topicList"));
    topicList->setSelectionMode(QAbstractItemView::SingleSelection);
    topicList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    topicList->setMinimumSize(units.across(ColumnMinimumUnits), units.down(ListHeightUnits));
    topicList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* label = new QLabel(tr("Select Help topic:"), this);
    label->setFixedHeight(units.down(LabelHeightUnits));

    topicText = new QPlainTextEdit(this);
    topicText->setObjectName(QStringLiteral("topicText"));
    topicText->setReadOnly(true);
    topicText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    topicText->setMinimumSize(units.across(ColumnMinimumUnits), units.down(TextHeightUnits));
    topicText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    area = new IllustrationArea(this);
    // Never squeezed away: the illustration is what the texts ask the reader to look at.
    area->setMinimumSize(units.across(IllustrationMinimumUnits),
                         IllustrationHeightPerWidth * units.across(IllustrationMinimumUnits));

    // List and text grow with the window's height, the button stays at the bottom; the
    // column and the illustration are placed side by side by placeControls.
    column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    for (QWidget* child : std::initializer_list<QWidget*>{label, topicList, topicText, okButton})
        child->setParent(column);
    columnLayout->addWidget(label);
    columnLayout->addWidget(topicList, ListStretch);
    columnLayout->addSpacing(units.down(ListToTextUnits));
    columnLayout->addWidget(topicText, TextStretch);
    columnLayout->addSpacing(units.down(TextToButtonUnits));
    columnLayout->addWidget(okButton, 0, Qt::AlignLeft);
    const QSize columnLeast = column->minimumSizeHint();
    setMinimumSize(columnLeast.width() + area->minimumWidth(),
                   std::max(columnLeast.height(), area->minimumHeight()));

    for (const char* entry : topicListTexts)
        topicList->addItem(QCoreApplication::translate(HelpTextContext, entry));
    // Never taller than all the topics: the text takes what is left.
    topicList->setMaximumHeight(topicList->sizeHintForRow(0) * topicList->count() +
                                2 * topicList->frameWidth());
    // A fresh window shows the empty board, not the pieces of the view's last click.
    SelectIllustration(NoIllustration, false, 0);
    showText(openingHelpText);
    // The column opens at the template's width, beside an illustration of its own shape.
    const int height = units.down(WindowHeightUnits);
    resize(units.across(ColumnWidthUnits) + height / IllustrationHeightPerWidth, height);
    placeControls();
    topicListWidth = topicList->width();

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(topicList, &QListWidget::itemSelectionChanged, this, &CHelpWindow::onSelectionChanged);
    connect(this, &QDialog::finished, this, &CHelpWindow::onFinished);
}

CHelpWindow::~CHelpWindow() {
    if (openWindow == this) {
        openWindow = nullptr;
        helpWindowHook = {};
    }
}

void CHelpWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}

void CHelpWindow::placeControls() {
    // The illustration as wide as its shape asks, the column at least its least width.
    const int columnLeast = column->minimumSizeHint().width();
    const int wanted = height() / IllustrationHeightPerWidth;
    const int areaWidth = std::max(area->minimumWidth(), std::min(wanted, width() - columnLeast));
    column->setGeometry(0, 0, width() - areaWidth, height());
    column->layout()->activate();
    area->setGeometry(width() - areaWidth, 0, areaWidth, height());
}

void CHelpWindow::showText(const char* text) {
    topicText->setPlainText(fieldText(text));
}

void CHelpWindow::markTopic(int topic) {
    // The text is already shown: selecting the row must not choose the topic's illustration.
    const QSignalBlocker quiet(topicList);
    if (topic >= 0 && topic < topicList->count())
        topicList->setCurrentRow(topic);
    else
        topicList->clearSelection();
    topicList->viewport()->update();
}

CDib& CHelpWindow::picture() {
    if (illustrationImage) return *illustrationImage;
    if (!ownPicture) ownPicture = MakeIllustrationPicture();
    return *ownPicture;
}

void CHelpWindow::onSelectionChanged() {
    const QList<QListWidgetItem*> selected = topicList->selectedItems();
    if (selected.isEmpty()) return;
    showText(SelectIllustration(topicList->row(selected.front()), false, 0));
    update();
    area->update();
}

void CHelpWindow::onFinished() {
    if (openWindow == this) {
        openWindow = nullptr;
        helpWindowHook = {};
    }
    deleteLater();
}

void openHelpWindow(QWidget* parent) {
    if (openWindow) {
        openWindow->setWindowState(openWindow->windowState() & ~Qt::WindowMinimized);
        openWindow->raise();
        openWindow->activateWindow();
        return;
    }
    openWindow = new CHelpWindow(parent);
    helpWindowHook = {hookShowText, hookInvalidate};
    openWindow->show();
}

void closeHelpWindow() {
    if (openWindow) openWindow->done(QDialog::Rejected);
}

bool helpWindowIsOpen() {
    return !openWindow.isNull();
}

CHelpWindow* helpWindow() {
    return openWindow.data();
}

} // namespace trivane
