// The help window in the running program, and the piece illustrations the view shows in its
// lower right area after a click or a plane change.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "board/geometry.h"
#include "board/position.h"
#include "dialogs/helpwindow.h"
#include "display/sprites.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "help/illustration.h"
#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

// White keeps all eight pawns and the squares below 2b2 are empty: the pawn there can castle.
constexpr const char* CastlingPosition =
    "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n k4b4 p3a4 ";
// The rook on 1d1 can move sideways along row 1.
constexpr const char* SidewaysRookPosition = "R1d1 K1c2 P1a4\n k4b4 p4a1";

QRect lowerRight() {
    const ViewLayout& layout = view()->layout();
    return {layout.boardWidth, layout.halfHeight, layout.sideWidth, layout.halfHeight};
}

// One whole paint of the view, as the lower right area shows it.
QImage paintLowerRight() {
    return view()->grab().toImage().copy(lowerRight());
}

QPlainTextEdit* helpText() {
    return helpWindow()->findChild<QPlainTextEdit*>(QStringLiteral("topicText"));
}

// Shows whether the caption is drawn: the same paint without the caption differs.
bool captionIsDrawn(const QImage& withCaption) {
    const char* caption = illustrationCaption;
    illustrationCaption = nullptr;
    ++illustrationPending;
    const QImage without = paintLowerRight();
    illustrationCaption = caption;
    return !withCaption.isNull() && withCaption != without;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { illustrationPending = 0; }
    void cleanup() {
        closeHelpWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        illustrationPending = 0;
    }

    // Help Topics (F1, Shift+F1, the menu and the toolbar share its action) opens one help
    // window over the main window; while it is open it is raised and no second opens; after
    // OK it opens again.
    void helpTopicsOpensRaisesAndOpensAgainAfterOk() {
        mainFrame()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), mainFrame());
        QTest::keyClick(mainFrame(), Qt::Key_F1);
        QVERIFY(helpWindowIsOpen());
        QPointer<CHelpWindow> help = helpWindow();
        QCOMPARE(help->parentWidget(), mainFrame());
        QVERIFY(QTest::qWaitForWindowExposed(help));

        mainFrame()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), mainFrame());
        QTest::keyClick(mainFrame(), Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(helpWindow(), help.data());
        QCOMPARE(mainFrame()->findChildren<CHelpWindow*>().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), help.data());

        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        QVERIFY(!helpWindowIsOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        mainFrame()->action(CommandId::HelpTopics)->trigger();
        QVERIFY(helpWindowIsOpen());
        QCOMPARE(mainFrame()->findChildren<CHelpWindow*>().size(), 1);
    }

    // A click on a White pawn that can castle shows its illustration with the caption for the
    // next paint only, and empties the open help window's text (that illustration has none).
    void castlingPawnShowsItsCaptionForOnePaint() {
        startGame(CastlingPosition);
        const QImage captured = paintLowerRight();
        mainFrame()->action(CommandId::HelpTopics)->trigger();
        QVERIFY(!helpText()->toPlainText().isEmpty());

        clickSquare(square("2b2"));
        QCOMPARE(QString::fromLatin1(illustrationCaption), QStringLiteral("White Pawn Can Castle"));
        QCOMPARE(helpText()->toPlainText(), QString());
        const QImage shown = paintLowerRight();
        QVERIFY(shown != captured);
        QVERIFY(captionIsDrawn(shown));
        QCOMPARE(paintLowerRight(), captured);
    }

    // A rook that has just moved sideways shows the side-mode rook on 3a3 with the leftward
    // arrow, captioned "Switch to Side Mode", for three paints.
    void sidewaysRookShowsTheSideModeForThreePaints() {
        startGame(SidewaysRookPosition);
        const QImage captured = paintLowerRight();
        clickSquare(square("1d1"));
        clickSquare(square("1b1"));
        QCOMPARE(QString::fromLatin1(illustrationCaption), QStringLiteral("Switch to Side Mode"));
        QCOMPARE(illustrationSlots[SlotB].square, Square(square("3a3")));
        QCOMPARE(illustrationSlots[SlotB].kind & PictureKindMask, KindRook);
        QVERIFY(illustrationSlots[SlotB].kind & PictureSideMode);
        QCOMPARE(illustrationSlots[SlotC].square, Square(square("3c3")));
        QCOMPARE(int(illustrationSlots[SlotC].kind), KindRowArrow);
        QCOMPARE(illustrationPending, 3);
        for (int paint = 0; paint < 3; ++paint) {
            const QImage shown = paintLowerRight();
            QVERIFY(shown != captured);
            if (paint == 0) QVERIFY(captionIsDrawn(shown));
        }
        QCOMPARE(paintLowerRight(), captured);
        QVERIFY(waitForHumanTurn());
    }
};

int main(int argc, char** argv) {
    HelpTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_help.moc"
