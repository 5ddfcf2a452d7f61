// The engine's and the help module's texts in the window are translated where they are shown:
// with a translator installed the status line piece by piece, the end-of-game texts, the help
// topics' names and texts; without one every text stays as the engine wrote it.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTranslator>

#include "app/gameslots.h"
#include "app/slotdialogs.h"
#include "board/geometry.h"
#include "board/position.h"
#include "dialogs/helpwindow.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "help/illustration.h"
#include "help/illustrationtable.h"
#include "tests/app/window_fixture.h"
#include "tests/support/engine.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

struct Translation {
    const char* context;
    const char* source;
    const char* text;
};

// A few texts of each context in a made-up language; every other text has no translation.
constexpr Translation Translations[] = {
    {"Game", "White's ", "Weiss "},
    {"Game", "(your) ", "(Ihr) "},
    {"Game", "move ", "Zug "},
    {"Game", "  [score %8.2f]", "  [Wertung %8.2f Punkte]"},
    {"Game", "Checkmate, Black wins", "Schachmatt, Schwarz gewinnt"},
    {"Game", "Checkmate, game over", "Schachmatt, Spiel vorbei"},
    {"Help", "Bishop", "Laeufer"},
    {"Game", "Checkmate in two with two knights.", "Matt in zwei Zuegen mit zwei Springern."},
    {"GameSlots", "empty", "leer"},
    {"Help", "Knight Example", "Springer, ein Beispiel"},
};

class TableTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        for (const Translation& entry : Translations)
            if (qstrcmp(entry.context, context) == 0 && qstrcmp(entry.source, source) == 0)
                return QString::fromUtf8(entry.text);
        return {};
    }
    bool isEmpty() const override { return false; }
};

// A White knight on 2b2, whose click shows the knight's illustration with its caption.
constexpr const char* KnightPosition = "N2b2 K1c1\n k4c4";

// One whole paint of the view's lower right area, where the illustration is shown.
QImage paintLowerRight() {
    const ViewLayout& layout = view()->layout();
    const QRect area(layout.boardWidth, layout.halfHeight, layout.sideWidth, layout.halfHeight);
    return view()->grab().toImage().copy(area);
}

constexpr int BishopTopic = 8;
constexpr int KnightTopic = 9;

QListWidget* topicList() {
    return helpWindow()->findChild<QListWidget*>(QStringLiteral("topicList"));
}

// The status line the engine composed last, as the window shows it once a game waits for the
// human.
QString engineStatusLine() {
    return QString::fromStdString(currentStatusText());
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QCoreApplication::removeTranslator(&translator);
        closeHelpWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Without a translator the window shows the engine's texts byte for byte.
    void withoutTranslatorTextsStayAsTheEngineWroteThem() {
        startGame("");
        QTRY_COMPARE_WITH_TIMEOUT(mainFrame()->statusText(), engineStatusLine(), PatienceMs);
        QVERIFY(engineStatusLine().startsWith(QStringLiteral("White's (your) move   [score ")));

        trivane::showStatusText(WhiteMatedText);
        QTRY_COMPARE(mainFrame()->statusText(), QString::fromUtf8(WhiteMatedText));
        engine().showMessage(MatedMessage);
        QTRY_COMPARE(view()->messageText(), QString::fromUtf8(MatedMessage));

        openHelpWindow(mainFrame());
        QCOMPARE(topicList()->count(), TopicCount);
        for (int topic = 0; topic < TopicCount; ++topic)
            QCOMPARE(topicList()->item(topic)->text(), QString::fromUtf8(topicListTexts[topic]));
    }

    // The status line is translated piece by piece, the score put into the translated format;
    // pieces without a translation stay English.
    void statusLineIsTranslatedPieceByPiece() {
        QCoreApplication::installTranslator(&translator);
        startGame("");
        TurnStatusParts parts;
        QTRY_VERIFY_WITH_TIMEOUT(splitTurnStatus(currentStatusText().c_str(), parts) &&
                                     mainFrame()->statusText().startsWith(QStringLiteral("Weiss ")),
                                 PatienceMs);
        const QString expected = QStringLiteral("Weiss (Ihr) Zug   [Wertung ") +
                                 QString::fromStdString(parts.score) + QStringLiteral(" Punkte]");
        QCOMPARE(mainFrame()->statusText(), expected);

        // A stop adds a piece the table does not translate.
        trivane::showStatusText(
            "White's (your) move .  Stopped, select Move/Continue  [score    -0.25]");
        QTRY_COMPARE(mainFrame()->statusText(),
                     QStringLiteral("Weiss (Ihr) Zug .  Stopped, select Move/Continue  [Wertung "
                                    "   -0.25 Punkte]"));
    }

    // The end-of-game texts are translated in the status bar and the message area.
    void endOfGameTextsAreTranslated() {
        QCoreApplication::installTranslator(&translator);
        trivane::showStatusText(WhiteMatedText);
        QTRY_COMPARE(mainFrame()->statusText(), QStringLiteral("Schachmatt, Schwarz gewinnt"));
        engine().showMessage(MatedMessage);
        QTRY_COMPARE(view()->messageText(), QStringLiteral("Schachmatt, Spiel vorbei"));
        // A draw text the table lacks stays English.
        trivane::showStatusText(ZeroScoreDrawText);
        QTRY_COMPARE(mainFrame()->statusText(), QString::fromUtf8(ZeroScoreDrawText));
    }

    // The help window lists the topics in the player's language.
    void helpTopicNamesAreTranslated() {
        QCoreApplication::installTranslator(&translator);
        openHelpWindow(mainFrame());
        QCOMPARE(topicList()->item(BishopTopic)->text(), QStringLiteral("Laeufer"));
        QCOMPARE(topicList()->item(KnightTopic)->text(),
                 QString::fromUtf8(topicListTexts[KnightTopic]));
    }

    // The caption over a clicked piece's illustration is drawn in the player's language.
    void illustrationCaptionIsTranslated() {
        startGame(KnightPosition);
        QCoreApplication::installTranslator(&translator);
        clickSquare(square("2b2"));
        QCOMPARE(QString::fromLatin1(illustrationCaption), QStringLiteral("Knight Example"));
        const QImage translated = paintLowerRight();
        QCoreApplication::removeTranslator(&translator);
        illustrationPending = 1;
        const QImage english = paintLowerRight();
        QCOMPARE(translated.size(), english.size());
        QVERIFY(translated != english);
        illustrationPending = 0;
    }

    // The puzzle list shows the built-in puzzles' descriptions and the empty slots in the
    // player's language, and a description of the player's own as written.
    void programsDescriptionsAreTranslated() {
        const SlotTable saved = puzzleSlots;
        puzzleSlots[1].description = "empty, my own words";
        puzzleSlots[2].description = EmptySlotDescription;
        QCoreApplication::installTranslator(&translator);
        const CPuzzlesDialog translated(testDataDirectory());
        QCoreApplication::removeTranslator(&translator);
        const CPuzzlesDialog english(testDataDirectory());
        puzzleSlots = saved;
        const auto line = [](const CPuzzlesDialog& dialog, int row) {
            return dialog.findChild<QListWidget*>(QStringLiteral("slotList"))->item(row)->text();
        };
        QCOMPARE(line(translated, 5), QStringLiteral("06 Matt in zwei Zuegen mit zwei Springern."));
        QCOMPARE(line(english, 5), QStringLiteral("06 Checkmate in two with two knights."));
        QCOMPARE(line(translated, 2), QStringLiteral("03 leer"));
        QCOMPARE(line(english, 2), QStringLiteral("03 empty"));
        QCOMPARE(line(translated, 1), QStringLiteral("02 empty, my own words"));
        QCOMPARE(line(translated, 0), line(english, 0));
    }

private:
    TableTranslator translator;
};

int main(int argc, char** argv) {
    TranslationTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_translation.moc"
