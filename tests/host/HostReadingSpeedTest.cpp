// Reading a return with a hundred thousand dependants takes less than 0.3 s of processor
// time in an optimised build: the birth dates are read digit by digit (QDate's own parser
// looks up the time zone on every call) and the key path of a value is built only for an
// error.
#include <host/ReturnInput.h>

#include <gtest/gtest.h>

#include <ctime>

namespace {

QByteArray returnWithDependants(int count) {
    QByteArray text = R"({"federal": {"m_dLine26000": 52000}, "dependants": [)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ",\n";
        text += R"({"name": "Child )" + QByteArray::number(i) + R"(", "birthDate": "20)" +
                QByteArray::number(10 + i % 10) + "-0" + QByteArray::number(1 + i % 9) + "-" +
                QByteArray::number(10 + i % 18) + R"(", "qualifying": true})";
    }
    return text + "]}";
}

double processorSeconds(const QByteArray& text, host::ReturnInput& input) {
    const std::clock_t start = std::clock();
    input = host::readReturnText(text);
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

TEST(HostReadingSpeed, AHundredThousandDependantsAreReadInUnderAThirdOfASecond) {
#ifdef NDEBUG
    constexpr int kDependants = 100000;
#else
    constexpr int kDependants = 10000;  // an unoptimised or sanitizer build: the content only
#endif
    const QByteArray text = returnWithDependants(kDependants);
    host::ReturnInput input;
    double best = processorSeconds(text, input);
    for (int run = 0; run < 2; ++run)
        best = std::min(best, processorSeconds(text, input));

    ASSERT_EQ(input.dependants.records.size(), size_t(kDependants));
    const DependantRecord& last = input.dependants.records.back();
    const int i = kDependants - 1;
    EXPECT_EQ(last.name, QString("Child %1").arg(i));
    EXPECT_EQ(last.birthDate, QDate(2010 + i % 10, 1 + i % 9, 10 + i % 18));
    EXPECT_EQ(last.qualifying, 1);
#ifdef NDEBUG
    EXPECT_LT(best, 0.3) << "seconds of processor time for " << kDependants << " dependants";
#endif
}

}  // namespace
