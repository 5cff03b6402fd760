#include "support/window_fixture.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"
#include "windows/MessageBoxPrompts.h"
#include "windows/translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or the plural forms
};

QList<Message> messages_of(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        }
        if (xml.name() == QLatin1String("source")) message.source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            if (numerus) {
                while (xml.readNextStartElement()) message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
            messages << message;
        }
    }
    return messages;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("%[0-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : mark.globalMatch(text)) found.insert(m.captured());
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    TempFolder logs_;

private slots:
    void initTestCase()
    {
        write_three_user_logs(logs_);
    }

    void cleanup() { use_language(QLocale(QLocale::English)); }

    // Every text translated, with the same placeholders, line breaks and at
    // most one mnemonic, where the English has one.
    void everyTranslationIsWholeAndKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : program_languages()) QTest::newRow(qPrintable(language)) << language;
    }
    void everyTranslationIsWholeAndKeepsItsPlaceholders()
    {
        QFETCH(QString, language);
        const QList<Message> messages = messages_of(QStringLiteral(BRIMWOLD_TRANSLATIONS "/brimwold_%1.ts").arg(language));
        QVERIFY(messages.size() > 250);
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            for (const QString& t : m.translations) {
                QVERIFY2(!t.trimmed().isEmpty(), qPrintable(where));
                QCOMPARE(placeholders(t), placeholders(m.source));
                QVERIFY2(t.count(u'\n') == m.source.count(u'\n'), qPrintable(where + QStringLiteral(" -> ") + t));
                QVERIFY2(t.count(u'&') == m.source.count(u'&'), qPrintable(where + QStringLiteral(" -> ") + t));
                QVERIFY2(t.startsWith(u' ') == m.source.startsWith(u' '), qPrintable(where + QStringLiteral(" -> ") + t));
            }
        }
    }

    // The desktop's language is taken, a variant stands for its language,
    // and English or a language without translation keeps the English texts.
    void theLanguageChosen()
    {
        struct Case {
            QLocale locale;
            QString taken;
        };
        for (const Case& c : {Case{QLocale(QLocale::Russian, QLocale::Russia), "ru"}, Case{QLocale(QLocale::German, QLocale::Austria), "de"},
                              Case{QLocale(QLocale::Portuguese, QLocale::Portugal), "pt_BR"},
                              Case{QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR"}, Case{QLocale(QLocale::Spanish, QLocale::Mexico), "es"},
                              Case{QLocale(QLocale::English, QLocale::UnitedKingdom), "en"}, Case{QLocale(QLocale::Japanese), "en"}}) {
            QCOMPARE(use_language(c.locale), c.taken);
        }
    }

    // The windows speak the language, Qt's own buttons too; in English they
    // keep their texts exactly.
    void theWindowsSpeakIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("generate");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("box");
        QTest::newRow("en") << "en" << "&Generate" << "Users" << "Cancel" << "DC++ Logs Not Present";
        QTest::newRow("ru") << "ru" << "&Создать" << "Пользователи" << "Отмена" << "Журналы DC++ отсутствуют";
        QTest::newRow("de") << "de" << "&Erstellen" << "Benutzer" << "Abbrechen" << "Keine DC++-Protokolle";
        QTest::newRow("pl") << "pl" << "&Generuj" << "Użytkownicy" << "Anuluj" << "Brak dzienników DC++";
        QTest::newRow("pt_BR") << "pt_BR" << "&Gerar" << "Usuários" << "Cancelar" << "Nenhum log do DC++";
        QTest::newRow("fr") << "fr" << "&Générer" << "Utilisateurs" << "Annuler" << "Aucun journal DC++";
        QTest::newRow("es") << "es" << "&Generar" << "Usuarios" << "Cancelar" << "No hay registros de DC++";
    }
    void theWindowsSpeakIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, generate);
        QFETCH(QString, users);
        QFETCH(QString, cancel);
        QFETCH(QString, box);
        QCOMPARE(use_language(QLocale(language)), language);
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        QCOMPARE(s.window.cmdGenerate->text(), generate);
        QCOMPARE(s.window.fgUsers->TextMatrix(0, 0), users);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCOMPARE(shown_box_title(no_logs_message()), box);
        if (language == QLatin1String("en")) {
            QCOMPARE(s.window.cmdQuit->toolTip(), QString("Welcome to a world of pain!"));
            QCOMPARE(s.window.lblImportSummary->text().left(22), QString("7 transfers read from "));
        } else {
            // Every text of every window: none left in English but names.
            s.window.cmdViewFiles_Click();
            s.window.mnuHistory_Click();
            QCOMPARE(s.window.fileListWindow()->windowTitle().contains(QStringLiteral("File List")), false);
            QVERIFY(s.window.historyWindow()->windowTitle() != QStringLiteral("History"));
            QVERIFY(s.window.cmdQuit->toolTip() != QStringLiteral("Welcome to a world of pain!"));
            QVERIFY(!s.window.lblImportSummary->text().contains(QStringLiteral("transfers read from")));
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
