#include "windows/grid/text_order.h"

#include <QTest>

#include <algorithm>

using brimwold::text_ranks;

class TextOrderTest : public QObject {
    Q_OBJECT

private slots:
    // The ranks order texts exactly as comparing folded QStrings, then the
    // QStrings themselves, would: across both words of the 16-byte prefix, with embedded
    // NULs, prefixes of each other, and units above the surrogates (which
    // UTF-8 would put before a surrogate pair, UTF-16 after).
    void ranksFollowFoldedThenExactUnitOrder()
    {
        std::vector<QString> texts = {
            "track 10.flac", "Track 10.flac", "track 10.flac", "track 1.flac", "TRACK 100", "",
            "a", QString("a") + QChar(0) + "b", QString("a") + QChar(0), "ab", "straße", "STRASSE", "Ärger", "ärger",
            "zzzzzzzzzzzz1", "zzzzzzzzzzzz", "Zzzzzzzzzzzzzzzz1", "zzzzzzzzzzzzzzzz", "zzzzzzzzzzzzzzz",
            QString("zzzzzzzzzzzzzzzz") + QChar(0), "zzzzzzzzzzzzzzzza", "zzzzzzzzzzzzzzzZ", QString::fromUtf16(u"\U0001F600 face"), QString::fromUtf16(u"\uFF21 wide"),
            QString::fromUtf16(u"\uE000 private"), "é", "e", "É", "Σίσυφος", "ΣΊΣΥΦΟΣ", "日本", "日本語",
            QString::fromUtf16(u"\u212A"), "k", "K"}; // the Kelvin sign folds to "k"
        // Every ASCII unit, each folded (or not) as Unicode folds it.
        for (char16_t unit = 0; unit < 0x80; ++unit) texts.push_back(QString(QChar(unit)) + "x");
        const std::vector<int> ranks = text_ranks(texts);
        QCOMPARE(ranks.size(), texts.size());
        const auto order = [](const QString& a, const QString& b) {
            const int folded = a.toCaseFolded().compare(b.toCaseFolded());
            return folded != 0 ? folded : a.compare(b);
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = 0; j < texts.size(); ++j) {
                const int expected = order(texts[i], texts[j]);
                const int got = ranks[i] < ranks[j] ? -1 : (ranks[i] > ranks[j] ? 1 : 0);
                QVERIFY2((expected < 0 ? -1 : expected > 0 ? 1 : 0) == got,
                         qPrintable(QString("%1 vs %2").arg(texts[i], texts[j])));
            }
        }
        // Ranks run from 0 without gaps.
        std::vector<int> distinct = ranks;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        QCOMPARE(distinct.front(), 0);
        QCOMPARE(distinct.back(), static_cast<int>(distinct.size()) - 1);
        QVERIFY(text_ranks({}).empty());
    }
};

QTEST_GUILESS_MAIN(TextOrderTest)
#include "text_order_test.moc"
