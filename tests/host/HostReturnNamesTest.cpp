// The names a return file can use, as the fuzzer's dictionary takes them, come from where
// the host reads them; and each form's seed is a return the host accepts.
#include "ModuleSupport.h"

#include <host/InputError.h>
#include <host/ReturnInput.h>
#include <host/ReturnNames.h>
#include <host/Road.h>

#include <algorithm>
#include <set>

namespace {

using namespace hosttest;

QString rejectionOf(const QByteArray& json) {
    try {
        host::ReturnInput input = host::readReturnText(json);
        host::Household household(moduleFactory(), input);
    } catch (const host::InputError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Names of each kind: the reader's own keys, the federal return's and the federal forms'
// members, the form keys and the Ontario forms' registered fields.
TEST(HostReturnNames, EveryKindOfNameTheHostReadsIsListed) {
    ASSERT_NE(moduleFactory(), nullptr);
    const std::vector<std::string> names = host::returnFileNames(moduleFactory());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const char* name : {"description", "yearEndProvince", "spouse", "birthDate", "netIncome", "Sch9",
                             "T2209_2036", "m_dLine26000", "m_nAge", "m_dateOfEntry", "m_dDaysInYear",
                             "m_dForeignTaxPaid", "m_dLine34000", "ON428", "ON(S12)", "T1219-ON", "ON-BEN",
                             "fld_6098", "fld_6110", "fld_63270", "fld_date_1", "fld_OEPTC_apply"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string(name)));
    }
}

// The reader's own keys as listed are the ones it takes: none of them is refused as
// unknown where it belongs.
TEST(HostReturnNames, TheListedKeysAreTheOnesTheReaderTakes) {
    ASSERT_NE(moduleFactory(), nullptr);
    std::vector<QByteArray> files;
    for (const char* key : host::kReturnKeys)
        files.push_back(QByteArray("{\"") + key + "\": null}");
    for (const char* key : host::kDependantKeys)
        files.push_back(QByteArray("{\"dependants\": [{\"") + key + "\": null}]}");
    for (const char* key : host::kFederalFormKeys)
        files.push_back(QByteArray("{\"federalForms\": {\"") + key + "\": null}}");
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString rejection = rejectionOf(file);
        EXPECT_FALSE(rejection.contains("unknown")) << rejection.toStdString();
    }
    EXPECT_TRUE(rejectionOf(R"({"dependants": [{"age": 3}]})").contains("unknown key"));
}

// One seed per federal and Ontario form, each accepted, each giving its form's values.
TEST(HostReturnNames, EachFormHasOneSeedTheHostAccepts) {
    ASSERT_NE(moduleFactory(), nullptr);
    const auto seeds = host::formSeeds(moduleFactory());
    std::set<QString> forms;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.first.toStdString());
        forms.insert(seed.first);
        EXPECT_EQ(rejectionOf(seed.second), QString());
        EXPECT_TRUE(seed.second.contains("\"" + seed.first.toUtf8() + "\":")) << seed.second.toStdString();
        EXPECT_LT(seed.second.size(), 16 * 1024);
    }
    EXPECT_EQ(forms, (std::set<QString>{"Sch5", "Sch2", "Sch9", "Sch11", "Dividend", "T2203", "T691", "T1206",
                                        "T2209_2036", "ON428", "ON428-A", "ON(S2)", "ON(S11)", "T1219-ON", "ON479",
                                        "ON479-A", "ON(S12)", "T1221", "ON-BEN"}));
    EXPECT_EQ(forms.size(), seeds.size());
    for (const auto& seed : seeds) {
        if (seed.first == "ON-BEN") {
            EXPECT_TRUE(seed.second.contains("\"fld_6110\":1000"));
        } else if (seed.first == "ON479") {
            EXPECT_TRUE(seed.second.contains("\"fld_63270\":\"1\""));  // a line of digits
        }
    }
}

}  // namespace
