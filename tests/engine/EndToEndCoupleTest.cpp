// A couple with two children, one Ontario manager per return, driven as a host does: both
// preparation passes, the spouse exchange, then each return's credits and completion.
// Expected lines worked by hand on the printed 2021 Form ON428, Schedules ON(S2) and
// ON479-A and Form ON479.
#include "PassTestSupport.h"

#include <gtest/gtest.h>

using pass_test::OntarioReturn;

namespace {

class EndToEndCouple : public ::testing::Test {
protected:
    EndToEndCouple()
        : filer(ReturnBuilder()
                    .income(67709.50)
                    .age(45)
                    .spouse(43, 28637.50, 28637.50)
                    .set("m_dLine10100", 72000)
                    .set("m_dLine30800", 2875.95)
                    .set("m_dLine31200", 889.54)
                    .dependants(&children)),
          spouse(ReturnBuilder()
                     .income(28637.50)
                     .age(43)
                     .spouse(45, 67709.50, 67709.50)
                     .set("m_dLine10100", 36000)
                     .set("m_dLine21400", 7200)
                     .set("m_dLine30800", 1608.75)
                     .set("m_dLine31200", 568.80)
                     .dependants(&children)) {}

    void calculateCouple() {
        for (OntarioReturn* r : {&filer, &spouse}) {
            r->t1->m_dProvincialTax = r->t1->m_dProvincialCredits = 0.0;
            r->t1->m_bCoupledReturn = true;
            r->init();
            r->prepare();
        }
        filer.host().SyncSpouseIncomes(&spouse.host());
        spouse.host().SyncSpouseIncomes(&filer.host());
        filer.host().ImportSpouseAmountsForS2(&spouse.host());
        spouse.host().ImportSpouseAmountsForS2(&filer.host());
        filer.host().ImportSpouseOEPTCFlag(&spouse.host());
        spouse.host().ImportSpouseOEPTCFlag(&filer.host());
        for (OntarioReturn* r : {&filer, &spouse}) {
            r->credits();
            r->complete();
        }
    }

    static DependantInfoStruct makeChildren() {
        DependantInfoStruct d;
        d.records.push_back({"Ada", QDate(2012, 3, 14), 1, 0, 0});
        d.records.push_back({"Theo", QDate(2016, 9, 2), 1, 0, 0});
        return d;
    }

    DependantInfoStruct children = makeChildren();
    OntarioReturn filer;
    OntarioReturn spouse;
};

TEST_F(EndToEndCouple, EachReturnsTaxAndTheChildCareCredit) {
    filer.onben().fld_OEPTC_apply = 1;
    calculateCouple();

    // Filer. Line 8: 2279.67 + 9.15% of 22567.50. Both children count for the reduction
    // (line 78: 2 x (251 + 2 x 464) = 2358), which line 73 (3605.00) leaves unused; the
    // income is too high for ON428-A; health premium 600 in the 48,600 to 72,000 band.
    TaxData_ON_Tax& a = filer.on428();
    EXPECT_NEAR(a.fld_tax_inc_tax.m_value, 4344.60, 0.005);
    EXPECT_DOUBLE_EQ(a.fld_5812.m_value, 0);
    EXPECT_NEAR(a.fld_5880.m_value, 14645.49, 0.005);
    EXPECT_NEAR(a.fld_6150.m_value, 739.60, 0.005);
    EXPECT_DOUBLE_EQ(a.fld_NumOfDepChildren.m_value, 2);
    EXPECT_DOUBLE_EQ(a.fld_Temp65.m_value, 2358);
    EXPECT_DOUBLE_EQ(a.fld_reduction_claimed.m_value, 0);
    EXPECT_NEAR(a.fld_tax_after_reduction.m_value, 3605.00, 0.005);
    EXPECT_DOUBLE_EQ(a.fld_62140.m_value, 0);
    EXPECT_DOUBLE_EQ(a.fld_ohp.m_value, 600);
    EXPECT_NEAR(a.fld_ontax.m_value, 4205.00, 0.005);
    EXPECT_NEAR(filer.t1->m_dProvincialTax, 4205.00, 0.005);
    // The spouse's own amounts use up the spouse's taxable income: nothing to transfer.
    EXPECT_DOUBLE_EQ(filer.sch2().fld_result.m_value, 0);
    EXPECT_DOUBLE_EQ(a.fld_5864.m_value, 0);
    EXPECT_DOUBLE_EQ(filer.on479().fld_OnCredit.m_value, 0);
    EXPECT_DOUBLE_EQ(filer.on479a().fld_21400_2.m_value, 7200);

    // Spouse. Line 8: 5.05% of 28637.50; line 44: 10880 + 1608.75 + 568.80. The higher
    // income of the filer leaves no dependant count, so line 78 is 502; health premium 300.
    TaxData_ON_Tax& b = spouse.on428();
    EXPECT_NEAR(b.fld_tax_inc_tax.m_value, 1446.19, 0.005);
    EXPECT_NEAR(b.fld_5880.m_value, 13057.55, 0.005);
    EXPECT_DOUBLE_EQ(b.fld_NumOfDepChildren.m_value, 0);
    EXPECT_DOUBLE_EQ(b.fld_Temp65.m_value, 502);
    EXPECT_NEAR(b.fld_tax_after_reduction.m_value, 786.79, 0.005);
    EXPECT_DOUBLE_EQ(b.fld_ohp.m_value, 300);
    EXPECT_NEAR(spouse.t1->m_dProvincialTax, 1086.79, 0.005);

    // CARE credit: family adjusted income 28637.50 + 7200 + 67709.50 = 103547, 12 steps of
    // 3600 above 60000 take 49% to 25%; 25% of 7200 plus the 20% enhancement.
    TaxData_ON479_A& care = spouse.on479a();
    EXPECT_DOUBLE_EQ(care.fld_FamAdjInc.m_value, 103547);
    EXPECT_DOUBLE_EQ(care.fld_pcnt.m_value, 25);
    EXPECT_NEAR(care.fld_result.m_value, 2160, 1e-9);
    EXPECT_NEAR(spouse.on479().fld_OnCredit.m_value, 2160, 1e-9);
    EXPECT_NEAR(spouse.t1->m_dProvincialCredits, 2160, 1e-9);

    // The spouse learns that the filer applies for the energy and property tax credit.
    EXPECT_TRUE(spouse.onben().m_bSpouseAppliesOEPTC);
    EXPECT_FALSE(filer.onben().m_bSpouseAppliesOEPTC);
}

}  // namespace
