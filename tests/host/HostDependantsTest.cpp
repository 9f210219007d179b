// What a return file states of its dependants, through the host as a user runs it: the
// net income reaches the eligible-dependant amount (58160), the birth date the supplement of
// the disability amount transferred (58480), and the trillium estimate's family counts the
// children under 19 only. Every amount is worked by hand from the 2021 Ontario rules.
#include "HostProgramSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using hosttest::HostRun;
using hosttest::runHost;
using hosttest::writeReturnFile;

namespace {

// A value of the JSON report: an ON428 field, or an estimate ("estimates").
struct Expected {
    const char* object;
    const char* key;
    double value;
};

struct Case {
    const char* name;
    const char* json;
    std::vector<Expected> expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    // A widow of 72 with a pension income of 31,000 and property tax of 3,100 claims her
    // impaired son (born 1984, net income 4,000) as eligible dependant. Line 15 is his net
    // income and line 16 is 10,162 - 4,000 = 6,162. Alone in her family of one, she gets the
    // sales tax credit 308 - 4% x (31,000 - 23,665) = 14.60 and the energy and property tax
    // credit 241 + (512 + 310) - 2% x (31,000 - 30,143) = 1,045.86: 1,060.46.
    {"WidowWithAnImpairedAdultSonAsEligibleDependant",
     R"({"federal": {"m_nAge": 72, "m_nMaritalStatus": 3, "m_dLine23600": 31000, "m_dLine26000": 31000},
         "dependants": [{"name": "Son", "birthDate": "1984-06-20", "qualifying": true, "impaired": true,
                         "netIncome": 4000}],
         "federalForms": {"Sch5": {"m_nEligibleDependant": 1}},
         "ontario": {"ON-BEN": {"fld_addr_1": "1 Main Street", "fld_month_1": 12, "fld_proptax_1": 3100,
                                "fld_isPropTax_1": true}}})",
     {{"ON428", "fld_Dep236FromT1", 4000},
      {"ON428", "fld_5816", 6162},
      {"estimates", "m_trilliumEstimate", 1060.46}}},
    // An impaired child born 2013-06-01 is under 18 at the end of 2021: the disability amount
    // 8,790 and, without care expenses, the whole supplement 5,127.
    {"ImpairedChildBorn2013TransfersTheSupplement",
     R"({"federal": {"m_nAge": 40, "m_dLine23600": 60000, "m_dLine26000": 60000,
                     "m_wsDisabilityTransfer1.m_nDepIndex": 1},
         "dependants": [{"name": "Kid", "birthDate": "2013-06-01", "qualifying": true, "impaired": true}]})",
     {{"ON428", "fld_5848", 13917}}},
    // A single filer at 25,000 whose son, born 1990, is no child of the family: the sales tax
    // credit of one, 308 - 4% x (25,000 - 23,665) = 254.60.
    {"SingleFilerWithASonBorn1990",
     R"({"federal": {"m_nAge": 55, "m_dLine23600": 25000, "m_dLine26000": 25000},
         "dependants": [{"name": "Son", "birthDate": "1990-03-01"}]})",
     {{"estimates", "m_trilliumEstimate", 254.60}, {"estimates", "m_childBenefitEstimate", 0}}},
    // With a child born 2015 the family is two, below the threshold of 29,581: 2 x 308 = 616;
    // the child benefit is 12 x (116.91 - 0.006666667 x (25,000 - 21,416)) = 1,116.20.
    {"SingleFilerWithAChildBorn2015",
     R"({"federal": {"m_nAge": 55, "m_dLine23600": 25000, "m_dLine26000": 25000},
         "dependants": [{"name": "Kid", "birthDate": "2015-03-01"}]})",
     {{"estimates", "m_trilliumEstimate", 616}, {"estimates", "m_childBenefitEstimate", 1116.20}}},
};

class HostDependants : public ::testing::TestWithParam<Case> {};

TEST_P(HostDependants, WhatTheReturnStatesOfThemReachesTheAmounts) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HostRun run = runHost({"calc", "--json", writeReturnFile(dir, c.json)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    const QJsonObject forms = report.value("forms").toObject();
    for (const Expected& e : c.expected) {
        SCOPED_TRACE(testing::Message() << e.object << "." << e.key);
        const QJsonObject holder =
            QString(e.object) == "estimates" ? report.value("estimates").toObject() : forms.value(e.object).toObject();
        ASSERT_TRUE(holder.contains(e.key));
        EXPECT_NEAR(holder.value(e.key).toDouble(), e.value, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Reproducers, HostDependants, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
