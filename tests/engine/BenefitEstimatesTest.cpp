// Trillium benefit and Ontario child benefit estimates: each credit around its phase-out
// threshold, the senior homeowners' grant, and the manager's estimate record.
#include "engine/COntarioTaxManager.h"
#include "engine/OntarioChildBenefit.h"
#include "engine/TrilliumBenefitCalc.h"
#include "engine/forms/TaxData_ON_BEN.h"

#include <corvale/HostRecords.h>
#include <corvale/TaxData_T1New.h>

#include <gtest/gtest.h>

namespace {

constexpr double kCents = 1e-6;

// One return with its ON-BEN, for the calculator alone.
struct Filer {
    TaxData_T1New ret;
    TaxData_ON_BEN ben;

    Filer& age(int years) {
        ret.m_nAge = years;
        return *this;
    }
    Filer& income(double afi) {
        ben.fld_adjusted_family_income = afi;
        return *this;
    }
    Filer& rent(double v) {
        ben.fld_6110 = v;
        return *this;
    }
    Filer& propertyTax(double v) {
        ben.fld_6112 = v;
        return *this;
    }
    Filer& grant(double v) {
        ben.fld_ExpectedOSHPTG = v;
        return *this;
    }
    TrilliumBenefitCalc calc(int familySize, bool hasSpouse = false) {
        TrilliumBenefitCalc c;
        c.Init(hasSpouse, familySize, &ben, &ret);
        return c;
    }
};

}  // namespace

TEST(BenefitOSTC, AgeFamilySizeAndThreshold) {
    struct Case {
        const char* what;
        int age, familySize;
        double afi, expected;
    };
    const Case cases[] = {
        {"aged 18 alone gets none", 18, 1, 0, 0},
        {"aged 19 alone, income above the threshold", 19, 1, 25000, 308 - 0.04 * 1335},
        {"under 19 with a dependant uses the family threshold", 17, 2, 29581, 616},
        {"single at the threshold", 40, 1, 23665, 308},
        {"single less than 0.009 above", 40, 1, 23665.0089, 308},
        {"single 1000 above", 40, 1, 24665, 268},
        {"single fully phased out", 40, 1, 31365, 0},
        {"single far above, never negative", 40, 1, 90000, 0},
        {"family of three at the threshold", 40, 3, 29581, 924},
        {"family of three 1000 above", 40, 3, 30581, 884},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filer f;
        f.age(c.age).income(c.afi);
        EXPECT_NEAR(f.calc(c.familySize).CalcOSTC(), c.expected, kCents);
    }
}

TEST(BenefitOEPTC, WorkedCases) {
    // Rent of 10000, single, not a senior, income under the threshold: occupancy cost 2000,
    // property component limit 60 + 200, energy component 241.
    Filer renter;
    renter.age(40).income(20000).rent(10000);
    EXPECT_NEAR(renter.calc(1).CalcOEPTC(), 501, kCents);

    // The student residence adds 25 to the occupancy cost but not to the energy cost.
    Filer student;
    student.age(20).income(10000).propertyTax(50);
    EXPECT_NEAR(student.calc(1).CalcOEPTC(), 50 + 50, kCents);
    student.ben.fld_bStudent = 1;
    EXPECT_NEAR(student.calc(1).CalcOEPTC(), 50 + 67.5, kCents);

    // Long-term care and energy on a reserve count for the energy component only.
    Filer care;
    care.age(40).income(10000).rent(500);
    care.ben.fld_6123 = 400;
    care.ben.fld_6121 = 60;
    EXPECT_NEAR(care.calc(1).CalcOEPTC(), (100 + 80 + 60) + 70, kCents);

    // No rent or property tax, or a filer under 18: no credit.
    Filer noCost;
    noCost.age(40).income(10000);
    noCost.ben.fld_6123 = 5000;
    EXPECT_FALSE(noCost.calc(1).HasOccupancyCost());
    EXPECT_EQ(noCost.calc(1).CalcOEPTC(), 0.0);
    // Rent or property tax counts only when it is at least 0.009: a negative amount is
    // none, whatever long-term care would give the energy component.
    for (double negative : {-100.0, -0.009}) {
        SCOPED_TRACE(negative);
        Filer refund;
        refund.age(40).income(10000).rent(negative).propertyTax(negative);
        refund.ben.fld_6123 = 2000;
        EXPECT_FALSE(refund.calc(1).HasOccupancyCost());
        EXPECT_EQ(refund.calc(1).CalcOEPTC(), 0.0);
    }
    Filer minor;
    minor.age(17).income(0).rent(6000);
    EXPECT_EQ(minor.calc(2).CalcOEPTC(), 0.0);
    minor.age(18);
    EXPECT_GT(minor.calc(2).CalcOEPTC(), 0.0);
}

TEST(BenefitOEPTC, PhaseOutAroundEachThreshold) {
    // Property tax of 3000: occupancy cost 3000, energy component 241; the property
    // component is 60 + 300 (not a senior) or 512 + 300 (a senior).
    constexpr double kGross = 241 + 360;
    constexpr double kGrossSenior = 241 + 812;
    struct Case {
        const char* what;
        int age, familySize;
        double afi, expected;
    };
    const Case cases[] = {
        {"single at 24115", 40, 1, 24115, kGross},
        {"single just above: any excess reduces", 40, 1, 24115.005, kGross - 0.0001},
        {"single 1000 above", 40, 1, 25115, kGross - 20},
        {"single phased out exactly", 40, 1, 24115 + kGross / 0.02, 0},
        {"single far above", 40, 1, 90000, 0},
        {"single senior at 30143", 64, 1, 30143, kGrossSenior},
        {"single senior 1000 above", 64, 1, 31143, kGrossSenior - 20},
        {"single aged 63 is not a senior", 63, 1, 30143, kGross - 0.02 * (30143 - 24115)},
        {"couple at 30143", 40, 2, 30143, kGross},
        {"couple 1000 above", 40, 2, 31143, kGross - 20},
        {"senior couple at 36172", 70, 2, 36172, kGrossSenior},
        {"senior couple 1000 above", 70, 2, 37172, kGrossSenior - 20},
        {"senior family of four far above", 70, 4, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filer f;
        f.age(c.age).income(c.afi).propertyTax(3000);
        EXPECT_NEAR(f.calc(c.familySize).CalcOEPTC(), c.expected, kCents);
    }
}

TEST(BenefitOEPTC, SeniorHomeownersGrantTakesThePartAboveTheOccupancyCost) {
    // A senior alone with property tax of 1000: occupancy cost 1000, energy component 241,
    // property component 512 + 100, credit 853 under the threshold. The grant and the
    // credit less the energy component stay within the occupancy cost up to a grant of 388.
    struct Case {
        const char* what;
        int familySize;
        double afi, grant, expected;
    };
    const Case cases[] = {
        {"no grant", 1, 20000, 0, 853},
        {"a grant below 0.009 is none", 1, 20000, 0.0089, 853},
        {"a grant within the occupancy cost", 1, 20000, 388, 853},
        {"a grant just past it", 1, 20000, 388.5, 852.5},
        {"a grant 112 past it", 1, 20000, 500, 741},
        {"a grant past the whole credit", 1, 20000, 10000, 0},
        {"reduced credit, grant within", 1, 31143, 408, 833},
        {"reduced credit, grant past", 1, 31143, 500, 741},
        {"senior couple under the threshold, grant past", 2, 30000, 600, 641},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filer f;
        f.age(64).income(c.afi).propertyTax(1000).grant(c.grant);
        EXPECT_NEAR(f.calc(c.familySize).CalcOEPTC(), c.expected, kCents);
    }

    // A grant under 0.009, a negative one included, is none. With a negative property tax
    // the occupancy cost is -100 (rent 1000, property tax -300) and the credit 241 - 100;
    // a negative grant taken as a grant would take the whole occupancy cost off it.
    Filer negativeGrant;
    negativeGrant.age(64).income(0).rent(1000).propertyTax(-300).grant(-5);
    negativeGrant.ben.fld_6123 = 2000;
    EXPECT_NEAR(negativeGrant.calc(1).CalcOEPTC(), 141, kCents);
}

TEST(BenefitNOEC, NorthernResidenceAndThresholds) {
    struct Case {
        const char* what;
        bool northern;
        int familySize;
        double afi, expected;
    };
    const Case cases[] = {
        {"not northern", false, 1, 10000, 0},
        {"single at 41414", true, 1, 41414, 154},
        {"single less than 0.009 above", true, 1, 41414.0089, 154},
        {"single 1000 above", true, 1, 42414, 144},
        {"single phased out", true, 1, 56814, 0},
        {"single far above", true, 1, 90000, 0},
        {"family of three at 53246", true, 3, 53246, 237},
        {"family less than 0.009 above", true, 3, 53246.0089, 237},
        {"couple 1000 above", true, 2, 54246, 227},
        {"couple far above", true, 2, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Filer f;
        f.income(c.afi);
        f.ben.fld_bNorthernON = c.northern;
        TrilliumBenefitCalc calc = f.calc(c.familySize);
        EXPECT_EQ(calc.IsNorthernResident(), c.northern);
        EXPECT_NEAR(calc.CalcNOEC(), c.expected, kCents);
    }
}

TEST(BenefitChild, AroundTheThreshold) {
    struct Case {
        int children;
        double afi, expected;
    };
    const Case cases[] = {
        {2, 21416, 2 * 116.91 * 12},
        {1, 21416.0089, 116.91 * 12},
        {1, 22416, (116.91 - 6.666667) * 12},
        {3, 40000, (3 * 116.91 - 0.006666667 * 18584) * 12},
        {1, 50000, 0},
        {0, 10000, 0},
    };
    OntarioChildBenefit ocb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afi);
        EXPECT_NEAR(ocb.CalcBenefit(c.children, c.afi), c.expected, kCents);
    }
}

namespace {

// A return with its manager, ON-BEN, dependants and the host's estimate record.
struct Household {
    COntarioTaxManager manager;
    TaxData_T1New ret;
    TaxData_ON_BEN ben;
    DependantInfoStruct deps;
    BenefitEstimateRecord record;

    Household() {
        manager.m_pONBEN = &ben;
        manager.m_pDepInfo = &deps;
    }
    void addDependant(int ageInYear) {
        DependantRecord r;
        r.birthDate = QDate(2021 - ageInYear, 3, 1);
        deps.records.push_back(r);
    }
    void estimate() { manager.CalcBenefitEstimates(nullptr, &ret, &record); }
};

}  // namespace

TEST(BenefitEstimates, TrilliumTotalByApplicationsAndSpouse) {
    // Income 20000, rent 10000, northern: the sales tax credit, 501 or so of energy and
    // property tax credit, and the Northern Ontario energy credit, by the applications.
    struct Case {
        const char* what;
        bool spouse;
        int oeptc, noec;
        double expected;
    };
    const double single = 308 + 501 + 154;
    const double couple = 616 + 501 + 237;
    const Case cases[] = {
        {"single, no application: the sales tax credit", false, 0, 0, 308},
        {"single, energy and property tax credit", false, 1, 0, 308 + 501},
        {"single, both applications", false, 1, 1, single},
        {"couple without the energy application: nothing", true, 0, 0, 0},
        {"couple without the energy application: the northern credit alone", true, 0, 1, 237},
        {"couple, both applications", true, 1, 1, couple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Household h;
        h.ret.m_bHasSpouse = c.spouse;
        h.ben.fld_adjusted_family_income = 20000;
        h.ben.fld_6110 = 10000;
        h.ben.fld_bNorthernON = 1;
        h.ben.fld_OEPTC_apply = c.oeptc;
        h.ben.fld_NOEC_apply = c.noec;
        h.estimate();
        EXPECT_NEAR(h.record.m_trilliumEstimate.m_value, c.expected, kCents);
    }
}

TEST(BenefitEstimates, FamilySizeAndChildrenFromTheDependants) {
    Household h;
    h.ret.m_bHasSpouse = true;
    h.addDependant(5);
    h.addDependant(17);
    h.addDependant(18);  // in the family (under 19), not a child for the child benefit (under 18)
    h.ben.fld_adjusted_family_income = 21416;
    h.ben.fld_OEPTC_apply = 1;  // a couple's sales tax credit needs the application
    h.estimate();
    EXPECT_NEAR(h.record.m_trilliumEstimate.m_value, 5 * 308, kCents);
    EXPECT_NEAR(h.record.m_childBenefitEstimate.m_value, 2 * 116.91 * 12, kCents);
}

// The child benefit counts the children under 18 at the end of 2021. A child born on
// 2004-01-01 is 17 on December 31, 2021 (18 the day after) and counts; one born on
// 2003-12-31 turns 18 that day and does not. One child and an income of 21,416 give
// 116.91 x 12 = 1,402.92.
TEST(BenefitEstimates, ChildBenefitCountsAChildOf17AndNotOneOf18AtTheYearsEnd) {
    Household h;
    for (const QDate& born : {QDate(2004, 1, 1), QDate(2003, 12, 31)}) {
        DependantRecord r;
        r.birthDate = born;
        h.deps.records.push_back(r);
    }
    h.ben.fld_adjusted_family_income = 21416;
    h.estimate();
    EXPECT_NEAR(h.record.m_childBenefitEstimate.m_value, 1402.92, kCents);
}

TEST(BenefitEstimates, DeceasedOrSkippedGivesZeroEstimates) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "deceased" : "skipped");
        Household h;
        h.addDependant(3);
        h.ben.fld_adjusted_family_income = 15000;
        h.record.m_trilliumEstimate = 999;
        h.record.m_childBenefitEstimate = 999;
        if (which == 0)
            h.ret.m_bDeceasedForEfile = true;
        else
            h.record.m_nSkip = 1;
        h.estimate();
        EXPECT_EQ(h.record.m_trilliumEstimate.m_value, 0.0);
        EXPECT_EQ(h.record.m_childBenefitEstimate.m_value, 0.0);
    }
}
