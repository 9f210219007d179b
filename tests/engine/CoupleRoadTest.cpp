// A couple through the manager's passes in the order the exchange needs: the spouse's
// preparation pass, then this return's import of the spouse's amounts into ON(S2).
#include "CoupleTestSupport.h"

#include <gtest/gtest.h>

#include <list>

using couple_test::OntarioReturn;

namespace {

void prepare(OntarioReturn& r) {
    r.manager.InitTaxBrackets();
    r.manager.InitProvFormData(&r.t1, nullptr);
    r.manager.PrepareProvTax(&r.t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr);
}

void couple(OntarioReturn& own, OntarioReturn& spouse) {
    own.t1.m_bHasSpouse = spouse.t1.m_bHasSpouse = true;
    own.t1.m_dLine26000 = own.t1.m_dLine23600 = 52000;
    spouse.t1.m_dLine26000 = spouse.t1.m_dLine23600 = 30000;
}

TEST(CoupleRoad, SpouseWithoutScheduleON11TransfersNoTuition) {
    OntarioReturn own({FORM_ON_SCH2});
    OntarioReturn spouse;
    couple(own, spouse);
    spouse.on428().fld_5856.m_value = 500;  // left from an earlier calculation
    prepare(spouse);
    prepare(own);
    own.manager.ImportSpouseAmountsForS2(&spouse.manager);

    const TaxData_ON_Sch2& s2 = *own.manager.m_pONSch2;
    EXPECT_EQ(s2.fld_SpF58560.m_value, 0.0);
    EXPECT_DOUBLE_EQ(s2.fld_SpF58040.m_value, spouse.on428().fld_5804.m_value);
    EXPECT_GT(s2.fld_SpF58040.m_value, 0.0);
}

TEST(CoupleRoad, SpouseTuitionClaimComesFromTheSpousesScheduleON11) {
    OntarioReturn own({FORM_ON_SCH2});
    OntarioReturn spouse({FORM_ON_SCH11});
    couple(own, spouse);
    spouse.manager.SetProvAmount(11001, 3000);  // unused tuition from the previous year
    prepare(spouse);
    prepare(own);
    own.manager.ImportSpouseAmountsForS2(&spouse.manager);

    // A taxable income of 30000 leaves room for the whole 3000.
    EXPECT_DOUBLE_EQ(spouse.on428().fld_5856.m_value, 3000);
    EXPECT_DOUBLE_EQ(own.manager.m_pONSch2->fld_SpF58560.m_value, 3000);
}

}  // namespace
