// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation source of resources/translations is complete: each
// message has a finished, non-empty translation, and no entry is left over
// from texts the program no longer has. English translates every text to
// itself.

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The path is joined from string literals at compile time, so QUILLMAR_TEST_DATA has to be a
// string literal; the folder is reached two levels above it.
QString TranslationsFolder() {
    return QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/translations");
}

// One <message> of a .ts file.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute; empty when finished
    bool hasTranslation = false;
};

// The text of an element whose <byte value="xd"/> children stand for the
// characters they name, as lrelease reads them.
QString ElementText(QXmlStreamReader &xml) {
    QString text;
    // Copied into a QString because name() only views the reader's current token, which the next
    // readNext() replaces.
    const QString name = xml.name().toString();
    // Reads up to the end tag of the element it was called on. Text inside other child elements is
    // joined in as well, and value="x1f" loses its x and becomes U+001F. Malformed input also
    // makes atEnd() true, so a cut-off file cannot loop forever.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == name)
            break;
    }
    return text;
}

// Callers pass an empty error and test it afterwards, because it is written only on failure. After
// a parse error the messages read so far are still returned.
QList<Message> ReadMessages(const QString &path, QString &error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The name comes before the messages of its context, so it is kept and copied into
            // each of them until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The entry is added at the start tag, and the source and translation that follow fill
            // in the last one. The isEmpty() tests below keep last() off an empty list.
            messages.append(Message{context, {}, {}, {}, false});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = ElementText(xml);
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // Attributes belong to the start tag and have to be read before ElementText moves the
            // reader on.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // Tells a missing translation element from one that is present but empty.
            messages.last().hasTranslation = true;
            messages.last().translation = ElementText(xml);
        }
    }
    if (xml.hasError())
        error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return messages;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void allLanguagesHaveTheSameTexts();
};

void TestTranslations::everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "ru", "nl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::everyTextTranslated() {
    QFETCH(QString, language);
    const QString path =
        TranslationsFolder() + QStringLiteral("/quillmar_") + language + QStringLiteral(".ts");
    QString error;
    const QList<Message> messages = ReadMessages(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
    // A file without messages would otherwise pass, since the loop would find nothing to fault.
    QVERIFY(!messages.isEmpty());
    // Faults are gathered instead of stopping at the first, so one run lists them all.
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + u'"';
        // The first matching case wins, so a message is reported once: an unfinished entry with no
        // text is listed by its type, not as empty.
        if (!m.hasTranslation)
            faults.append(where + QStringLiteral(": no translation"));
        else if (!m.type.isEmpty())
            faults.append(where + QStringLiteral(": ") + m.type);
        else if (m.translation.trimmed().isEmpty())
            faults.append(where + QStringLiteral(": empty translation"));
        else if (language == QLatin1String("en") && m.translation != m.source)
            faults.append(where + QStringLiteral(": English differs from its text"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) +
                                          QStringLiteral(" incomplete:\n") + faults.join(u'\n')));
}

// A language whose file misses texts the others have was not refreshed from
// the program's sources.
void TestTranslations::allLanguagesHaveTheSameTexts() {
    QMap<QString, QStringList> textsByLanguage;
    for (const char *language : {"en", "de", "ru", "nl"}) {
        QString error;
        const QList<Message> messages =
            ReadMessages(TranslationsFolder() + QStringLiteral("/quillmar_") +
                             QLatin1String(language) + QStringLiteral(".ts"),
                         error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList texts;
        // The separator keeps context and source apart: without it "ab" with "c" and "a" with "bc"
        // would be the same key.
        for (const Message &m : messages)
            texts.append(m.context + u'\x1f' + m.source);
        texts.sort();
        textsByLanguage.insert(QLatin1String(language), texts);
    }
    for (const QString &language :
         {QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("nl")}) {
        // value() returns a temporary, which the const reference keeps alive to the end of the
        // loop body.
        const QStringList &english = textsByLanguage.value(QStringLiteral("en"));
        const QStringList &other = textsByLanguage.value(language);
        QStringList differences;
        for (const QString &text : english) {
            if (!other.contains(text))
                differences.append(language + QStringLiteral(" lacks ") + text);
        }
        for (const QString &text : other) {
            if (!english.contains(text))
                differences.append(language + QStringLiteral(" has extra ") + text);
        }
        // The control character used in the keys is turned into a space to make the message
        // legible.
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n').replace(u'\x1f', u' ')));
    }
}

// Only files and strings are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
