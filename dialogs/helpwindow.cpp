#include "dialogs/helpwindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <mutex>

#include "dialogs/illustration.h"
#include "dialogs/illustrationtable.h"
#include "display/boardpicture.h"
#include "display/dib.h"

namespace trivane {

int topicListWidth = 450;

namespace {

// The template's sizes, in dialog units: a quarter of the average character width across,
// an eighth of the character height down.
constexpr int WindowWidthUnits = 354;
constexpr int WindowHeightUnits = 189;
constexpr int ColumnWidthUnits = 258; // the list, the text field
constexpr int LabelHeightUnits = 8;
constexpr int ListHeightUnits = 28;
constexpr int ListToTextUnits = 2;
constexpr int TextHeightUnits = 136;
constexpr int TextToButtonUnits = 1;
constexpr int ButtonWidthUnits = 50;
constexpr int ButtonHeightUnits = 14;
constexpr int UnitsPerCharacterWidth = 4;
constexpr int UnitsPerCharacterHeight = 8;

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

void hookShowText(const char* text) {
    if (openWindow) openWindow->showText(text);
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
    topicList->setFixedSize(units.across(ColumnWidthUnits), units.down(ListHeightUnits));

    auto* label = new QLabel(tr("Select Help topic:"), this);
    label->setFixedHeight(units.down(LabelHeightUnits));

    topicText = new QPlainTextEdit(this);
    topicText->setObjectName(QStringLiteral("topicText"));
    topicText->setReadOnly(true);
    topicText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    topicText->setFixedSize(units.across(ColumnWidthUnits), units.down(TextHeightUnits));

    area = new IllustrationArea(this);

    // The controls keep their places; only the illustration grows and shrinks with the window.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(label);
    column->addWidget(topicList);
    column->addSpacing(units.down(ListToTextUnits));
    column->addWidget(topicText);
    column->addSpacing(units.down(TextToButtonUnits));
    column->addWidget(okButton, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(column);
    layout->addWidget(area, 1);

    for (const char* entry : topicListTexts)
        topicList->addItem(QCoreApplication::translate(HelpTextContext, entry));
    showText(openingHelpText);
    topicListWidth = topicList->width();
    resize(units.across(WindowWidthUnits), units.down(WindowHeightUnits));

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

void CHelpWindow::showText(const char* text) {
    topicText->setPlainText(fieldText(text));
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
