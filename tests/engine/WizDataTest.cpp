// The Ontario interview data: its life with the manager, the negative amounts, and the
// copies into Form ON479 and Form ON-BEN and back, with their stops.
#include "engine/COntarioTaxManager.h"
#include "engine/CWizData_Ontario.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"

#include <gtest/gtest.h>

namespace {

// Exercises the manager's interview data: creating and deleting it, clearing negative amounts, and
// copying answers to ON479 and ON-BEN and back. Interview holds a manager and both forms, and its
// constructor flags decide which forms the manager can see and whether interview data exists. A
// test fills one side, calls CopyWizDataToForms or CopyFormsToWizData, and reads the other side.
// The stop tests leave out one piece at a time to show which copies still happen.
struct Interview {
    COntarioTaxManager manager;
    TaxData_ON_Credit on479;
    TaxData_ON_BEN ben;

    // Both forms exist whatever the flags say; a false flag only leaves the manager's pointer
    // null. A test can therefore fill or inspect a form that the manager does not know about.
    Interview(bool with479, bool withBen, bool withData) {
        manager.m_pON479 = with479 ? &on479 : nullptr;
        manager.m_pONBEN = withBen ? &ben : nullptr;
        if (withData)
            manager.CreateWizData();
    }
    // The manager's data is released here for every test. This also suits an Interview built
    // without data, because DeleteWizData accepts having nothing to delete.
    ~Interview() { manager.DeleteWizData(); }
    // Dereferences the manager's pointer, so it may be used only when the Interview was built with
    // data.
    CWizData_Ontario& wiz() { return *manager.m_pWizData; }

    void fillInterview() {
        wiz().fld_wiz_bSeparated = 1;
        wiz().fld_wiz_bApplyOEPTC = 1;
        wiz().fld_wiz_RentPaid = 9600;
        wiz().fld_wiz_PropertyTax = 1800;
        wiz().fld_wiz_bStudentResidence = 1;
        wiz().fld_wiz_PolContribution = 250;
    }
    // The amounts differ from those of fillInterview (400 against 250, 7200 against 9600, 2100
    // against 1800), so a check shows which side a value came from.
    void fillForms() {
        on479.fld_pol_contribution = 400;
        ben.fld_6108 = 1;
        ben.fld_AddrF6108 = CString("5 Oak Ave");
        ben.fld_bStudent = 1;
        ben.fld_6110 = 7200;
        ben.fld_OEPTC_apply = 1;
        ben.fld_6112 = 2100;
    }
    // Relies on a new form starting with zeros and an empty address, and covers each ON-BEN field
    // that fillForms sets.
    bool benUntouched() const {
        return ben.fld_6108.m_value == 0 && ben.fld_AddrF6108.m_value.isEmpty() && ben.fld_bStudent.m_value == 0 &&
               ben.fld_6110.m_value == 0 && ben.fld_OEPTC_apply.m_value == 0 && ben.fld_6112.m_value == 0;
    }
};

}  // namespace

TEST(WizData, CreatedClearWithoutFieldListAndDeletedByTheManager) {
    COntarioTaxManager manager;
    EXPECT_EQ(manager.DeleteWizData(), 1);  // nothing held
    EXPECT_EQ(manager.m_pWizData, nullptr);

    CWizData_Ontario* wiz = manager.CreateWizData();
    ASSERT_NE(wiz, nullptr);
    EXPECT_EQ(manager.m_pWizData, wiz);
    EXPECT_EQ(wiz->m_nWizardKind, TAXWIZARD_PROVINCIAL);
    // The interview fields are not registered in the field list, so code that walks the list will
    // not meet them.
    EXPECT_TRUE(wiz->m_fieldList.empty());
    EXPECT_EQ(wiz->fld_wiz_bSeparated.m_value + wiz->fld_wiz_bApplyOEPTC.m_value +
                  wiz->fld_wiz_bStudentResidence.m_value,
              0);
    EXPECT_EQ(wiz->fld_wiz_RentPaid.m_value + wiz->fld_wiz_PropertyTax.m_value + wiz->fld_wiz_PolContribution.m_value,
              0.0);
    EXPECT_EQ(manager.DeleteWizData(), 1);
    EXPECT_EQ(manager.m_pWizData, nullptr);
}

TEST(WizData, Calculate02ClearsNegativeAmountsOnly) {
    CWizData_Ontario wiz;
    wiz.fld_wiz_RentPaid = -5;
    wiz.fld_wiz_PropertyTax = 1200;
    wiz.fld_wiz_PolContribution = -0.01;
    // The call goes through the base class, as for any other form, and must still reach the
    // interview's own Calculate02.
    CTaxData_Form& form = wiz;
    EXPECT_EQ(form.Calculate02(), 0);
    EXPECT_EQ(wiz.fld_wiz_RentPaid.m_value, 0.0);
    EXPECT_EQ(wiz.fld_wiz_PropertyTax.m_value, 1200.0);
    EXPECT_EQ(wiz.fld_wiz_PolContribution.m_value, 0.0);
}

TEST(WizData, CopyToFormsSetsON479AndONBEN) {
    Interview t(true, true, true);
    t.fillInterview();
    t.manager.CopyWizDataToForms();
    EXPECT_EQ(t.on479.fld_pol_contribution.m_value, 250.0);
    EXPECT_EQ(t.ben.fld_6108.m_value, 1);
    EXPECT_EQ(t.ben.fld_OEPTC_apply.m_value, 1);
    EXPECT_EQ(t.ben.fld_6110.m_value, 9600.0);
    EXPECT_EQ(t.ben.fld_6112.m_value, 1800.0);
    EXPECT_EQ(t.ben.fld_bStudent.m_value, 1);
}

// A separated filer with a blank address, spaces included, gets a prompt text in its place, while
// an address already entered is kept. Without separation the address is erased, even a real one.
TEST(WizData, SeparationSetsTheBoxAndTheSpouseAddress) {
    struct Case {
        int separated;
        const char* addressBefore;
        const char* addressAfter;
        int boxAfter;
    };
    const Case cases[] = {
        {1, "", "enter spouse's address", 1},
        {1, "   ", "enter spouse's address", 1},
        {1, "5 Oak Ave", "5 Oak Ave", 1},
        {0, "5 Oak Ave", "", 0},
        {0, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressBefore);
        Interview t(false, true, true);
        t.wiz().fld_wiz_bSeparated = c.separated;
        // The box starts at the opposite of the answer, so each case fails unless the copy really
        // writes it.
        t.ben.fld_6108 = 1 - c.separated;
        t.ben.fld_AddrF6108 = CString(c.addressBefore);
        t.manager.CopyWizDataToForms();
        EXPECT_EQ(t.ben.fld_AddrF6108.m_value.toStdString(), c.addressAfter);
        EXPECT_EQ(t.ben.fld_6108.m_value, c.boxAfter);
    }
}

// The two kinds of absence act differently: with ON479 attached, missing interview data ends the
// whole copy, while a missing form skips only its own fields.
TEST(WizData, CopyToFormsStops) {
    {
        SCOPED_TRACE("ON479 attached, no interview data: ON-BEN is not touched either");
        Interview t(true, true, false);
        t.manager.CopyWizDataToForms();
        EXPECT_EQ(t.on479.fld_pol_contribution.m_value, 0.0);
        EXPECT_TRUE(t.benUntouched());
    }
    {
        SCOPED_TRACE("no ON479: ON-BEN still receives the answers");
        Interview t(false, true, true);
        t.fillInterview();
        t.manager.CopyWizDataToForms();
        EXPECT_EQ(t.on479.fld_pol_contribution.m_value, 0.0);
        EXPECT_EQ(t.ben.fld_6110.m_value, 9600.0);
    }
    {
        SCOPED_TRACE("no ON-BEN: ON479 still receives the contributions");
        Interview t(true, false, true);
        t.fillInterview();
        t.manager.CopyWizDataToForms();
        EXPECT_EQ(t.on479.fld_pol_contribution.m_value, 250.0);
        EXPECT_TRUE(t.benUntouched());
    }
    {
        SCOPED_TRACE("no form and no data");
        Interview t(false, false, false);
        // With every pointer null, both copies must return quietly, and neither may create
        // interview data.
        t.manager.CopyWizDataToForms();
        t.manager.CopyFormsToWizData();
        EXPECT_EQ(t.manager.m_pWizData, nullptr);
    }
}

TEST(WizData, CopyFormsBackWithoutTheSpouseAddress) {
    Interview t(true, true, true);
    t.fillForms();
    t.manager.CopyFormsToWizData();
    CWizData_Ontario& wiz = t.wiz();
    EXPECT_EQ(wiz.fld_wiz_PolContribution.m_value, 400.0);
    EXPECT_EQ(wiz.fld_wiz_bSeparated.m_value, 1);
    EXPECT_EQ(wiz.fld_wiz_bStudentResidence.m_value, 1);
    EXPECT_EQ(wiz.fld_wiz_RentPaid.m_value, 7200.0);
    EXPECT_EQ(wiz.fld_wiz_bApplyOEPTC.m_value, 1);
    EXPECT_EQ(wiz.fld_wiz_PropertyTax.m_value, 2100.0);

    // And back again: the address entered on the form stands.
    t.ben.fld_6110 = 0;
    // The rent was zeroed first, so 7200 can only come from the interview data. The address is not
    // held there; it survives because the separation answer came back as 1 and the form's address
    // is not blank.
    t.manager.CopyWizDataToForms();
    EXPECT_EQ(t.ben.fld_6110.m_value, 7200.0);
    EXPECT_EQ(t.ben.fld_AddrF6108.m_value.toStdString(), "5 Oak Ave");
}

TEST(WizData, CopyFormsBackStops) {
    {
        SCOPED_TRACE("ON479 attached, no interview data");
        Interview t(true, true, false);
        t.fillForms();
        t.manager.CopyFormsToWizData();
        // Copying back does not create the missing interview data, even with both forms filled.
        EXPECT_EQ(t.manager.m_pWizData, nullptr);
    }
    {
        SCOPED_TRACE("no ON-BEN: only the contributions come back");
        Interview t(true, false, true);
        // fillForms also fills the detached ON-BEN, so the zeros below show that the manager
        // follows its pointer and that none of those values leak in.
        t.fillForms();
        t.manager.CopyFormsToWizData();
        EXPECT_EQ(t.wiz().fld_wiz_PolContribution.m_value, 400.0);
        EXPECT_EQ(t.wiz().fld_wiz_RentPaid.m_value, 0.0);
        EXPECT_EQ(t.wiz().fld_wiz_bSeparated.m_value, 0);
    }
    {
        SCOPED_TRACE("no ON479: ON-BEN's answers come back");
        Interview t(false, true, true);
        t.fillForms();
        t.manager.CopyFormsToWizData();
        // The detached ON479 holds 400, yet the contribution stays 0 while the rent still arrives
        // from ON-BEN.
        EXPECT_EQ(t.wiz().fld_wiz_PolContribution.m_value, 0.0);
        EXPECT_EQ(t.wiz().fld_wiz_RentPaid.m_value, 7200.0);
    }
}
