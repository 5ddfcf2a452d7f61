// The help window: its controls and texts, choosing a topic, opening, raising and closing it,
// the illustration stretched over the rest of the window, and a clicked piece's text.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "dialogs/helpwindow.h"
#include "help/illustration.h"
#include "help/illustrationtable.h"
#include "display/dib.h"

namespace trivane {
namespace {

constexpr int HorizontalPlanesTopic = 4;
constexpr int KnightTopic = 9;

// The current illustration as the window should show it in an area of the given size.
QImage expectedArea(QSize size) {
    const auto dib = MakeIllustrationPicture();
    RenderIllustration(*dib);
    const QImage wrapped(dib->pixels, dib->width, dib->height, dib->RowBytes(),
                         QImage::Format_BGR888);
    return wrapped.mirrored()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage areaGrab(CHelpWindow* window) {
    return window->illustrationArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString plain(const char* text) {
    return QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(630, 460);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }
    void cleanupTestCase() { mainWindow.reset(); }

    void init() {
        illustrationImage = nullptr;
        illustrationPending = 0;
        openHelpWindow(mainWindow.get());
        help = helpWindow();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
    }
    void cleanup() {
        closeHelpWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        illustrationImage = nullptr;
    }

    void opensWithTheTopicsAndTheOpeningText() {
        QCOMPARE(help->windowTitle(), QStringLiteral("Helpful Information For Orbalon"));
        QVERIFY(!help->isModal());
        const auto labels = help->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), QStringLiteral("Select Help topic:"));

        QCOMPARE(list()->count(), TopicCount);
        for (int i = 0; i < TopicCount; ++i)
            QCOMPARE(list()->item(i)->text(), QString::fromLatin1(topicListTexts[i]));
        QVERIFY(list()->selectedItems().isEmpty());

        QVERIFY(text()->isReadOnly());
        QCOMPARE(text()->toPlainText(), plain(openingHelpText));
        QCOMPARE(ok()->text(), QStringLiteral("OK"));
        QVERIFY(ok()->isDefault());

        // The illustration takes everything right of the list.
        QCOMPARE(topicListWidth, list()->width());
        QCOMPARE(help->illustrationArea()->geometry(),
                 QRect(topicListWidth, 0, help->width() - topicListWidth, help->height()));
    }

    void choosingATopicShowsItsTextAndIllustration() {
        clickTopic(HorizontalPlanesTopic);
        QCOMPARE(text()->toPlainText(), plain(topicText(HorizontalPlanesTopic)));
        QCOMPARE(areaGrab(help), expectedArea(help->illustrationArea()->size()));
        for (int square = 0; square < SquareCount; ++square)
            QCOMPARE(help->picture().highlightFlags[square] != 0, square / 16 == 1);

        // The arrow keys move through the list as well.
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(text()->toPlainText(), plain(topicText(HorizontalPlanesTopic + 1)));
    }

    void helpTopicsWhileOpenRaisesItAndOpensNoSecond() {
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        openHelpWindow(mainWindow.get());
        QCOMPARE(helpWindow(), help.data());
        QCOMPARE(mainWindow->findChildren<CHelpWindow*>().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), help.data());
    }

    void okEscapeAndTheCloseBoxLetItOpenAgain() {
        QTest::mouseClick(ok(), Qt::LeftButton);
        expectClosedThenReopen();
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(list(), Qt::Key_Escape);
        expectClosedThenReopen();
        if (QTest::currentTestFailed()) return;
        help->close();
        expectClosedThenReopen();
    }

    void resizingReStretchesTheIllustration() {
        clickTopic(15); // the queen: a piece and bands to stretch
        // The smaller size stays above the window's least size, which the face's metrics set.
        const QSize least = help->minimumSizeHint();
        for (const QSize size : {QSize(900, 700), QSize(640, 420).expandedTo(least)}) {
            help->resize(size);
            QTRY_COMPARE(help->size(), size);
            QWidget* area = help->illustrationArea();
            QTRY_COMPARE(area->size(), QSize(size.width() - list()->width(), size.height()));
            QCOMPARE(areaGrab(help), expectedArea(area->size()));
        }
    }

    void listTextAndIllustrationShareTheWindowAtEverySize() {
        // At the opening size the list shows most of the topics, not three.
        QVERIFY(visibleTopics() >= 8);
        const int openListHeight = list()->height();
        const int openTextHeight = text()->height();

        // Larger: list and text grow with it, the illustration keeps about its 1:2 shape.
        help->resize(1400, 1000);
        QTRY_COMPARE(help->size(), QSize(1400, 1000));
        QVERIFY(list()->height() > openListHeight);
        QVERIFY(text()->height() > openTextHeight);
        QCOMPARE(visibleTopics(), TopicCount);
        QCOMPARE(help->illustrationArea()->width(), 500);

        // At the least size every control is still there, the illustration too.
        help->resize(help->minimumSize());
        QTRY_COMPARE(help->size(), help->minimumSize());
        const QRect window = help->rect();
        for (QWidget* control : {static_cast<QWidget*>(list()), static_cast<QWidget*>(text()),
                                 static_cast<QWidget*>(ok()), help->illustrationArea()}) {
            const QRect placed(control->mapTo(help.data(), QPoint(0, 0)), control->size());
            QVERIFY2(!placed.isEmpty() && window.contains(placed),
                     qPrintable(control->objectName()));
        }
        QVERIFY(help->illustrationArea()->width() >= 50);
        QVERIFY(help->illustrationArea()->height() >= 100);
    }

    void aClickedPieceSelectsItsTopicInTheList() {
        clickTopic(HorizontalPlanesTopic);
        ShowPieceIllustration('N', false, -1); // the knight's topic
        QCOMPARE(list()->currentRow(), KnightTopic);
        QCOMPARE(list()->selectedItems().size(), 1);
        QCOMPARE(text()->toPlainText(), plain(topicText(KnightTopic)));
        // The queen in horizontal mode has no topic text of its own: nothing stays selected.
        ShowPieceIllustration('Q', false, -1);
        QVERIFY(list()->selectedItems().isEmpty());
    }

    void opensWithTheEmptyBoardWhateverTheViewShowedLast() {
        closeHelpWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShowPieceIllustration('N', false, -1); // the view shows the knight's example
        openHelpWindow(mainWindow.get());
        help = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        for (const IllustrationSlot& slot : illustrationSlots)
            QCOMPARE(slot.square, EmptySlotSquare);
        QCOMPARE(illustrationMarks.count, 0);
        QCOMPARE(areaGrab(help), expectedArea(help->illustrationArea()->size()));
    }

    void castlingPawnEmptiesTheOpenWindowsText() {
        // With the view's picture set, the window draws into it.
        const auto viewPicture = MakeIllustrationPicture();
        illustrationImage = viewPicture.get();
        clickTopic(HorizontalPlanesTopic);
        QVERIFY(!text()->toPlainText().isEmpty());

        ShowPieceIllustration('P', true, -1);
        QCOMPARE(text()->toPlainText(), QString());
        QCOMPARE(QString::fromLatin1(illustrationCaption), QStringLiteral("White Pawn Can Castle"));
        QCOMPARE(illustrationPending, 1);
        QCOMPARE(&help->picture(), viewPicture.get());
        QCOMPARE(areaGrab(help), expectedArea(help->illustrationArea()->size()));
    }

private:
    QListWidget* list() const { return help->findChild<QListWidget*>(QStringLiteral("topicList")); }
    QPlainTextEdit* text() const {
        return help->findChild<QPlainTextEdit*>(QStringLiteral("topicText"));
    }
    QPushButton* ok() const { return help->findChild<QPushButton*>(QStringLiteral("okButton")); }

    // How many topics the list shows whole without scrolling.
    int visibleTopics() const {
        int shown = 0;
        for (int i = 0; i < list()->count(); ++i)
            if (list()->viewport()->rect().contains(list()->visualItemRect(list()->item(i))))
                ++shown;
        return shown;
    }

    void clickTopic(int topic) {
        QListWidgetItem* item = list()->item(topic);
        list()->scrollToItem(item);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(item).center());
        QCOMPARE(list()->currentRow(), topic);
    }

    // The window is gone at once, its hook too, and Help Topics makes a new one.
    void expectClosedThenReopen() {
        QVERIFY(!helpWindowIsOpen());
        QVERIFY(!helpWindowHook.showText);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        QCOMPARE(mainWindow->findChildren<CHelpWindow*>().size(), 0);

        openHelpWindow(mainWindow.get());
        help = helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(helpWindowHook.showText);
        QVERIFY(QTest::qWaitForWindowExposed(help));
    }

    std::unique_ptr<QWidget> mainWindow;
    QPointer<CHelpWindow> help;
};

} // namespace trivane

QTEST_MAIN(trivane::HelpWindowTest)
#include "helpwindow_test.moc"
