#include "grid_texts/decimal_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace brimwold::grid_texts {
namespace {

std::string expected(const QLocale& locale, double value, int decimals)
{
    return locale.toString(value, 'f', decimals).toStdString();
}

// Numbers where a quick writer goes wrong first: halves (which QLocale
// rounds away from zero), their neighbours, carries into a new digit or
// group, every count of digits, and numbers the quick way leaves alone.
std::vector<double> hard_numbers()
{
    std::vector<double> values = {0.0, -0.0, 0.001, 0.005, 0.015, 0.125, 0.375, 0.625, 2.675, 1.005, 9.995, 99.995,
                                  999.995, 999.9949999, 9999.995, 99999.995, 999999.995, 1e6, 123456.785, 1234567.5,
                                  -1.5, -0.001, -1234.5, 4.5e13, 4.4e13 + 0.125, 1e15, 1e20, 1e300,
                                  std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min()};
    for (double power = 1; power < 1e16; power *= 10) {
        for (const double value : {power, power - 1, power + 0.5, power * 1.2345678}) {
            values.push_back(value);
            values.push_back(std::nextafter(value, 0.0));
            values.push_back(std::nextafter(value, 1e300));
        }
    }
    // Exact halves and thousandths: bytes that are multiples of 125,000 are
    // exact eighths of a megabyte.
    for (std::int64_t bytes = 0; bytes < 40'000'000; bytes += 125'000 * 7) values.push_back(static_cast<double>(bytes) / 1e6);
    return values;
}

std::vector<double> random_numbers(std::size_t count)
{
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> exponent(-4, 15);
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(std::pow(10.0, exponent(random)));
    // Whole bytes as megabytes, as the grids show them.
    std::uniform_int_distribution<std::int64_t> bytes(0, std::int64_t{1} << 45);
    for (std::size_t i = 0; i < count; ++i) values.push_back(static_cast<double>(bytes(random)) / 1e6);
    return values;
}

// One locale of each way of writing numbers that Qt knows: each set of
// digits, decimal mark, grouping mark and grouping sizes, and sign, as the
// numbers these texts write show them.
std::vector<QLocale> one_locale_of_each_number_shape()
{
    std::set<QString> shapes;
    std::vector<QLocale> sample;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString shape = locale.toString(-12345678901.25, 'f', 2) + u'|' + locale.toString(1e15 + 0.25, 'f', 3)
                            + u'|' + locale.toString(1234.5, 'f', 2) + u'|' + locale.toString(0.005, 'f', 2);
        if (shapes.insert(shape).second) sample.push_back(locale);
    }
    return sample;
}

// A locale of each way of writing numbers, with and without grouping,
// writes every number as QLocale does; the quick way is taken in the usual
// ones.
TEST(DecimalTexts, WritesWhatTheLocaleWrites)
{
    const std::vector<double> hard = hard_numbers();
    const std::vector<double> random = random_numbers(150);
    int quick_locales = 0;
    int locales = 0;
    const std::vector<QLocale> sample = one_locale_of_each_number_shape();
    // Qt's locales write numbers in a few dozen ways; a sample of them all
    // would be the few hundred locales again.
    EXPECT_GT(sample.size(), 10U);
    EXPECT_LT(sample.size(), QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory).size() / 4);
    for (const QLocale& named : sample) {
        QLocale plain = named;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const QLocale& locale : {named, plain}) {
            for (const int decimals : {2, 3}) {
                const DecimalTexts texts(locale, decimals);
                ++locales;
                quick_locales += texts.quick() ? 1 : 0;
                for (const std::vector<double>* values : {&hard, &random}) {
                    for (const double value : *values) {
                        ASSERT_EQ(texts.text(value), expected(locale, value, decimals))
                            << locale.name().toStdString() << " " << decimals << " decimals, value " << value;
                    }
                }
            }
        }
    }
    // Nearly every locale is quick (a few write digits outside one plane).
    EXPECT_GT(quick_locales, locales * 9 / 10);
    for (const QLocale& usual : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::India),
                                 QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::French, QLocale::Switzerland),
                                 QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Chinese, QLocale::China)}) {
        EXPECT_TRUE(DecimalTexts(usual, 2).quick()) << usual.name().toStdString();
    }
}

// Many more numbers in the locales whose shapes differ most: grouping of
// 3, of 3 then 2, from five digits on, native digits, a wide separator.
TEST(DecimalTexts, WritesManyNumbersAsTheLocaleDoes)
{
    const std::vector<double> values = random_numbers(20'000);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::India),
                                  QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::French, QLocale::France)}) {
        const DecimalTexts texts(locale, 2);
        ASSERT_TRUE(texts.quick()) << locale.name().toStdString();
        for (const double value : values) {
            ASSERT_EQ(texts.text(value), expected(locale, value, 2)) << locale.name().toStdString() << " " << value;
        }
        // Appended after what is there.
        std::string appended = expected(locale, 1, 2);
        const std::string before = appended;
        texts.append(appended, 1234.5);
        EXPECT_EQ(appended, before + expected(locale, 1234.5, 2));
    }
}

TEST(DecimalTexts, HalvesRoundAwayFromZeroAsInTheGrids)
{
    const DecimalTexts english(QLocale(QLocale::English, QLocale::UnitedStates), 2);
    ASSERT_TRUE(english.quick());
    EXPECT_EQ(english.text(0.125), "0.13");
    EXPECT_EQ(english.text(1.005), "1.00"); // just below a half
    EXPECT_EQ(english.text(999.995), "1,000.00");
    EXPECT_EQ(english.text(-0.0), "0.00");
    EXPECT_EQ(english.text(-0.001), "-0.00");
    EXPECT_EQ(DecimalTexts(QLocale(QLocale::English, QLocale::India), 2).text(123456.5), "1,23,456.50");
}

} // namespace
} // namespace brimwold::grid_texts
