// The window under a pseudo-translation built by lrelease from translations/trivane_de.ts, in
// which every entry reads as its source text in capitals between [[ and ]]. It is installed
// before the window is built, so each text the window shows (menus, status bar, message area,
// dialogs, the start-up message, the file messages) must come out marked: a text that does not
// reach the .ts file in the context it is translated in stays in lower case and fails.
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/outofmemory.h"
#include "app/settingsstore.h"
#include "app/slotdialogs.h"
#include "board/geometry.h"
#include "board/position.h"
#include "dialogs/helpwindow.h"
#include "dialogs/optionlists.h"
#include "dialogs/optionsdialogs.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

// The placeholders a translation keeps as they are: %1, %L1, %n and the printf forms used.
const QRegularExpression Placeholder(QStringLiteral(R"(%(?:\d*\.\d+f|d|s|L?\d+|n))"));

// The pseudo-translation of a source text: capitals outside the placeholders, between [[ ]].
QString marked(const QString& source) {
    QString text;
    qsizetype at = 0;
    for (auto match = Placeholder.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        text += source.mid(at, found.capturedStart() - at).toUpper() + found.captured();
        at = found.capturedEnd();
    }
    return QStringLiteral("[[") + text + source.mid(at).toUpper() + QStringLiteral("]]");
}

// Writes `text` as a .ts file holds it: a control character other than a line feed or a tab
// as a <byte> element.
void writeCharacters(QXmlStreamWriter& writer, const QString& text) {
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] >= QChar(0x20) || text[i] == '\n' || text[i] == '\t') continue;
        writer.writeCharacters(text.mid(at, i - at));
        writer.writeEmptyElement(QStringLiteral("byte"));
        writer.writeAttribute(QStringLiteral("value"),
                              QStringLiteral("x%1").arg(text[i].unicode(), 2, 16, QChar('0')));
        at = i + 1;
    }
    writer.writeCharacters(text.mid(at));
}

// Writes the element `element` holding `text`.
void writeText(QXmlStreamWriter& writer, const QString& element, const QString& text) {
    writer.writeStartElement(element);
    writeCharacters(writer, text);
    writer.writeEndElement();
}

// Copies the <source> element the reader stands on; its text, <byte> elements read.
QString copySource(QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    QString text;
    writer.writeCurrentToken(reader);
    while (!reader.atEnd()) {
        reader.readNext();
        writer.writeCurrentToken(reader);
        if (reader.isCharacters()) text += reader.text();
        if (reader.isStartElement() && reader.name() == u"byte")
            text += QChar(
                reader.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        if (reader.isEndElement() && reader.name() == u"source") break;
    }
    return text;
}

// Copies the .ts file `from` to `to` with every message translated by marked(), plural forms
// too; an empty text when it worked, else what failed.
QString writeMarkedTs(const QString& from, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly)) return from + QStringLiteral(": ") + in.errorString();
    if (!out.open(QIODevice::WriteOnly)) return to + QStringLiteral(": ") + out.errorString();
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    QString source;
    bool plural = false;
    int entries = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        const bool starts = reader.isStartElement();
        if (starts && reader.name() == u"message") {
            plural = reader.attributes().value(QStringLiteral("numerus")) == u"yes";
            writer.writeCurrentToken(reader);
        } else if (starts && reader.name() == u"source") {
            source = copySource(reader, writer);
        } else if (starts && reader.name() == u"translation") {
            // Finished, whatever the file says; German has two plural forms.
            reader.skipCurrentElement();
            writer.writeStartElement(QStringLiteral("translation"));
            if (plural) {
                writeText(writer, QStringLiteral("numerusform"), marked(source));
                writeText(writer, QStringLiteral("numerusform"), marked(source));
            } else {
                writeCharacters(writer, marked(source));
            }
            writer.writeEndElement();
            ++entries;
        } else {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError()) return from + QStringLiteral(": ") + reader.errorString();
    if (entries == 0) return from + QStringLiteral(" holds no message");
    return {};
}

// Builds the pseudo-translation as a .qm file in `directory`; an empty text when it worked.
QString buildPseudoTranslation(const QString& directory, QString& qmPath) {
    const QString ts = directory + QStringLiteral("/trivane_pseudo.ts");
    qmPath = directory + QStringLiteral("/trivane_pseudo.qm");
    if (QString failure = writeMarkedTs(QStringLiteral(TRIVANE_TS_FILE), ts); !failure.isEmpty())
        return failure;
    QProcess lrelease;
    lrelease.start(QStringLiteral(TRIVANE_LRELEASE), {ts, QStringLiteral("-qm"), qmPath});
    if (!lrelease.waitForFinished(PatienceMs) || lrelease.exitCode() != 0)
        return QStringLiteral("lrelease failed: ") + lrelease.errorString() +
               QString::fromLocal8Bit(lrelease.readAllStandardError());
    return {};
}

QTranslator pseudoTranslation;
QString buildFailure;

QString dataFile(const char* name) {
    return QDir(testDataDirectory()).filePath(QString::fromLatin1(name));
}

// Files in the data directory that the program finds fault with at start-up: a trivane.ini
// with a line that is no setting, unknown keys (more than the message lists) and a bad value,
// and a trivane.gam that is a directory.
void prepareFaultyFiles() {
    QFile ini(dataFile(SettingsFileName));
    if (ini.open(QIODevice::WriteOnly)) {
        QByteArray text = "[options]\nlevel=12\nnot a setting\n";
        for (int key = 0; key < 12; ++key) text += "zz" + QByteArray::number(key) + "=1\n";
        ini.write(text);
    }
    QDir().mkpath(dataFile(GameFileName));
}

// Why `text` shows untranslated English: empty when it is marked and, once the `quoted` parts
// (file names, keys, values the test wrote) are taken out, has no lower-case letter left.
QString untranslated(const QString& text, const QStringList& quoted = {}) {
    QString rest = text;
    for (const QString& part : quoted) rest.remove(part);
    // A translated prompt is cut at its line break into the status tip and the tooltip.
    const bool marked = text.contains(QStringLiteral("[[")) || text.contains(QStringLiteral("]]"));
    if (!marked || rest.contains(QRegularExpression(QStringLiteral("[a-z]"))))
        return QStringLiteral("untranslated: \"") + text + '"';
    return {};
}

// The entries of the option lists, which stay as they are: trivane.ini holds them as shown.
bool isOptionEntry(const QString& text) {
    const auto among = [&](const auto& entries) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const char* entry) { return text == QString::fromUtf8(entry); });
    };
    return among(levelEntries) || among(playersEntries) || among(firstMoverEntries) ||
           among(specialPawnEntries) || among(initialPositionEntries) || among(coresEntries);
}

// The texts a dialog shows of its own: its title, labels, buttons but the button box's (which
// Qt translates), group titles, text fields and list lines, but for the option entries.
QStringList dialogTexts(const QWidget& dialog) {
    QStringList texts = {dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!qobject_cast<QDialogButtonBox*>(button->parentWidget()) && !button->text().isEmpty())
            texts << button->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->title().isEmpty()) texts << group->title();
    for (const QPlainTextEdit* edit : dialog.findChildren<QPlainTextEdit*>())
        texts << edit->toPlainText();
    for (const QListWidget* list : dialog.findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    texts.removeIf(isOptionEntry);
    return texts;
}

// The checks of untranslated() for every text of `texts`, joined.
QString untranslatedAmong(const QStringList& texts, const QStringList& quoted = {}) {
    QStringList found;
    for (const QString& text : texts)
        if (QString why = untranslated(text, quoted); !why.isEmpty()) found << why;
    return found.join('\n');
}

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(buildFailure.isEmpty(), qPrintable(buildFailure));
        QVERIFY(!pseudoTranslation.isEmpty());
        // The placeholders stay as they are, so that the marked texts still take their values.
        QCOMPARE(marked(QStringLiteral("%n lines, %1 at %8.2f")),
                 QStringLiteral("[[%n LINES, %1 AT %8.2f]]"));
    }

    // The start-up message over the window, with what trivane.ini and trivane.gam refused.
    void startUpMessageIsTranslated() {
        QMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box = mainFrame()->findChild<QMessageBox*>(QStringLiteral("startMessage"))),
            PatienceMs);
        const QStringList quoted = {dataFile(SettingsFileName), dataFile(GameFileName),
                                    QStringLiteral("level"), QStringLiteral("zz")};
        QVERIFY2(untranslatedAmong({box->windowTitle(), box->text()}, quoted).isEmpty(),
                 qPrintable(untranslatedAmong({box->windowTitle(), box->text()}, quoted)));
        QVERIFY(box->text().contains(QStringLiteral("[[AND ")));
        box->close();
        QDir(dataFile(GameFileName)).removeRecursively();
    }

    // Every menu title, item, status bar prompt and tooltip.
    void menusAndPromptsAreTranslated() {
        QStringList texts;
        for (QAction* title : mainFrame()->menuBar()->actions()) {
            texts << title->text();
            for (QAction* item : title->menu()->actions())
                if (!item->isSeparator())
                    texts << item->text() << item->statusTip() << item->toolTip();
        }
        QVERIFY(texts.size() > 20);
        QVERIFY2(untranslatedAmong(texts).isEmpty(), qPrintable(untranslatedAmong(texts)));
    }

    // The status bar and the message area through a game: the turn line, the instructions, a
    // clicked piece's explanation, the end of a game, the out-of-memory box.
    void statusBarAndMessageAreaAreTranslated() {
        startGame("N2b2 K1c1\n k4c4");
        QTRY_VERIFY_WITH_TIMEOUT(mainFrame()->statusText().startsWith(QStringLiteral("[[")),
                                 PatienceMs);
        QStringList texts = {mainFrame()->statusText(), view()->messageText()};
        clickSquare(square("2b2"));
        QTRY_VERIFY(view()->messageText() != texts.last());
        texts << view()->messageText();
        frontEndGame().showStatusText(WhiteMatedText);
        QTRY_VERIFY(mainFrame()->statusText() != texts.first());
        texts << mainFrame()->statusText();
        frontEndGame().showMessage(MatedMessage);
        QTRY_VERIFY(view()->messageText() != texts.last());
        texts << view()->messageText() << outOfMemoryText(1) << outOfMemoryCaption();
        QVERIFY2(untranslatedAmong(texts).isEmpty(), qPrintable(untranslatedAmong(texts)));
    }

    // The option, saved game and puzzle dialogs, the About box and the help window.
    void dialogsAreTranslated() {
        QStringList texts;
        texts << dialogTexts(CGameOptionsDialog(mainFrame()))
              << dialogTexts(CAdvancedOptionsDialog(mainFrame()))
              << dialogTexts(CSaveGameDialog(gameSlots, mainFrame()))
              << dialogTexts(CRestoreGameDialog(gameSlots, mainFrame()))
              << dialogTexts(CPuzzlesDialog(testDataDirectory(), mainFrame()))
              << dialogTexts(*mainFrame()->createAboutBox());
        openHelpWindow(mainFrame());
        texts << dialogTexts(*helpWindow());
        closeHelpWindow();
        const QStringList quoted = {testDataDirectory()};
        QVERIFY2(untranslatedAmong(texts, quoted).isEmpty(),
                 qPrintable(untranslatedAmong(texts, quoted)));
    }

    // What saving, reading and locking the files says when it fails, and a save that works.
    void fileMessagesAreTranslated() {
        QStringList texts;
        QDir().mkpath(dataFile(GameFileName));
        texts << saveToSlot(0, std::nullopt).value_or(QString());
        QDir(dataFile(GameFileName)).removeRecursively();
        texts << saveToSlot(SlotCount, std::nullopt).value_or(QString());
        mainFrame()->action(CommandId::QuickSaveGame)->trigger();
        QCoreApplication::processEvents();
        texts << view()->messageText();
        texts << loadPuzzleSet(dataFile("no such puzzles")).message;
        QDir().mkpath(dataFile("unwritable.ini"));
        texts << saveSettings(dataFile("unwritable.ini")).value_or(QString());
        // A second lock on the window's data directory, and one on a file.
        texts << DataDirectoryLock(testDataDirectory()).acquire().value_or(QString());
        texts << DataDirectoryLock(dataFile(GameFileName)).acquire().value_or(QString());
        const QStringList quoted = {dataFile(SettingsFileName), dataFile(GameFileName),
                                    dataFile("no such puzzles"), dataFile("unwritable.ini"),
                                    testDataDirectory()};
        QVERIFY2(untranslatedAmong(texts, quoted).isEmpty(),
                 qPrintable(untranslatedAmong(texts, quoted)));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir build;
    PseudoTranslationTest tests;
    return runWindowTests(argc, argv, tests, [&] {
        QString qm;
        buildFailure = buildPseudoTranslation(build.path(), qm);
        if (buildFailure.isEmpty() && !pseudoTranslation.load(qm))
            buildFailure = QStringLiteral("cannot load ") + qm;
        QCoreApplication::installTranslator(&pseudoTranslation);
        prepareFaultyFiles();
    });
}

#include "tst_pseudotranslation.moc"
