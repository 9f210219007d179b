// The module as a host meets it: loaded with dlopen, the factory taken by its C name, and
// the form registry driven only through the manager's virtual interface. Which form the
// manager holds is seen through its behaviour: the Ontario amounts and flags it answers
// by field code, and the interview data it copies into the attached ON-BEN.
#include "ModuleSupport.h"

#include <corvale/TaxData_T1New.h>

#include <QObject>

#include <algorithm>

using namespace hosttest;

namespace {

// A form that carries an Ontario form id without being that Ontario form.
class ForeignForm : public CTaxData_Form {
public:
    explicit ForeignForm(ENUMTYPE_FORM id) : CTaxData_Form(id) {}
};

// Owns a manager and the forms made through create(). A form deleted inside a test must go through
// deleteOwned(), or TearDown deletes it a second time.
class ModuleEntry : public ::testing::Test {
protected:
    void SetUp() override {
        manager = newManager();
        ASSERT_NE(manager, nullptr) << "GetTaxManager not found in " << ONTARIO_MODULE_PATH;
    }

    void TearDown() override {
        // The vector holds plain pointers, so the forms are deleted here, while the manager that
        // deletes them still exists.
        for (CTaxData_Form* form : owned)
            manager->DeleteFormData(form, true);
        manager->DeleteWizData();
    }

    CTaxData_Form* create(int id, bool attach) {
        CTaxData_Form* form = manager->CreateFormData(id, attach);
        // An id the manager refuses gives null, which is passed on to the test but not recorded.
        if (form)
            owned.push_back(form);
        return form;
    }

    // Deletes through the manager a form this fixture created.
    int deleteOwned(CTaxData_Form* form, bool detach) {
        // Taken off the list before the deletion, so that TearDown never sees the dead pointer.
        owned.erase(std::remove(owned.begin(), owned.end(), form), owned.end());
        return manager->DeleteFormData(form, detach);
    }

    double provAmount(int code, int* answer = nullptr) {
        // The -1 start shows whether the manager wrote anything: an unknown code is expected to
        // come back as 0.0 with answer 0, not as -1.
        double value = -1.0;
        int result = manager->GetProvAmount(code, &value);
        if (answer)
            *answer = result;
        return value;
    }

    int provFlag(int code) {
        int value = -1;
        manager->GetProvFlag(code, &value);
        return value;
    }

    // Interview data whose rent is 500, taken from the ON-BEN form given.
    void interviewRentOf500From(CTaxData_Form& ben) {
        manager->CreateWizData();
        // The copy call takes no form, so the given one must be the manager's current ON-BEN. Its
        // own rent is put back afterwards, leaving the 500 in the interview data alone.
        double rent = amountField(ben, "fld_6110").m_value;
        amountField(ben, "fld_6110") = 500.0;
        manager->CopyFormsToWizData();
        amountField(ben, "fld_6110") = rent;
    }

    // True when the manager's current ON-BEN is the form given: the interview rent lands there.
    bool isAttachedOnBen(CTaxData_Form& ben) {
        // Needs interviewRentOf500From first. The 7 is a marker: if it turns into 500 the manager
        // wrote to this form, if it stays 7 the manager holds another form or none. The form is
        // left with 7, not with its earlier rent.
        amountField(ben, "fld_6110") = 7.0;
        manager->CopyWizDataToForms();
        bool attached = amountField(ben, "fld_6110").m_value == 500.0;
        amountField(ben, "fld_6110") = 7.0;
        return attached;
    }

    ManagerPtr manager;
    std::vector<CTaxData_Form*> owned;
};

bool watchDestruction(CTaxData_Form* form, bool* destroyed) {
    *destroyed = false;
    // The signal comes from the QObject destructor, whichever code deletes the form. The result
    // tells whether the connection was made; without it, a flag that stays false would prove
    // nothing.
    return QObject::connect(form, &QObject::destroyed, [destroyed] { *destroyed = true; });
}

TEST_F(ModuleEntry, FactoryFoundByItsCNameGivesANewOntarioManagerOnEveryCall) {
    // Both managers are alive at once, so different addresses really mean different objects.
    ManagerPtr second = newManager();
    EXPECT_NE(second.get(), manager.get());
    EXPECT_EQ(manager->GetProvince(), PROV_ON);
    EXPECT_EQ(manager->m_nProvince, PROV_ON);
    EXPECT_EQ(manager->m_pReturn, nullptr);
    // The bracket table stays empty until InitTaxBrackets is called.
    EXPECT_TRUE(manager->m_taxStairs.levels.empty());
}

TEST_F(ModuleEntry, CreatesTheTenOntarioFormsByIdAndNothingForAnyOtherId) {
    for (int id : std::initializer_list<int>{FORM_ON428, FORM_ON479, FORM_ON_SCH2, FORM_ON_SCH11, FORM_T1219ON, FORM_T1221, FORM_ON_BEN,
                   FORM_ON_SCH12, FORM_ON428_A, FORM_ON479_A}) {
        CTaxData_Form* form = create(id, false);
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        EXPECT_FALSE(form->m_fieldList.empty()) << id;
        EXPECT_EQ(deleteOwned(form, false), 1) << id;
    }
    // Creation compares the whole id: 0x10000 + FORM_ON428 is refused although its low 16 bits
    // match, whereas deletion looks at those bits only.
    for (int id : std::initializer_list<int>{0, FORM_T1, FORM_SCH2, FORM_SCH11, 57, 141, 171, 0x10000 + FORM_ON428, -1})
        EXPECT_EQ(manager->CreateFormData(id, true), nullptr) << id;
}

TEST_F(ModuleEntry, AnUnknownIdChangesNoneOfTheAttachedForms) {
    CTaxData_Form* on428 = create(FORM_ON428, true);
    CTaxData_Form* sch11 = create(FORM_ON_SCH11, true);
    CTaxData_Form* ben = create(FORM_ON_BEN, true);
    amountField(*on428, "fld_5804") = 111.0;
    amountField(*sch11, "fld_1") = 222.0;
    boxField(*ben, "fld_6108") = 1;

    // Attaching is requested, so a manager that dropped a current form before recognising the id
    // would lose one of the three values read back below.
    EXPECT_EQ(manager->CreateFormData(57, true), nullptr);

    EXPECT_EQ(provAmount(5804), 111.0);
    EXPECT_EQ(provAmount(11001), 222.0);
    EXPECT_EQ(provFlag(61080), 1);
}

TEST_F(ModuleEntry, ASecondAttachedON428ReplacesTheFirstWhichStillBelongsToTheCaller) {
    CTaxData_Form* first = create(FORM_ON428, true);
    amountField(*first, "fld_5804") = 111.0;
    CTaxData_Form* second = create(FORM_ON428, true);
    amountField(*second, "fld_5804") = 222.0;
    EXPECT_EQ(provAmount(5804), 222.0);

    // The first is alive and the caller's to delete; without detach the current form stays.
    EXPECT_EQ(amountField(*first, "fld_5804").m_value, 111.0);
    bool destroyed = false;
    ASSERT_TRUE(watchDestruction(first, &destroyed));
    // Deletion without detach destroys the given form and leaves the current one attached, so code
    // 5804 still answers 222 from the second form.
    EXPECT_EQ(deleteOwned(first, false), 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(provAmount(5804), 222.0);
}

TEST_F(ModuleEntry, DetachingAnON_S11_ThatIsNotAttachedStillForgetsTheCurrentOne) {
    CTaxData_Form* attached = create(FORM_ON_SCH11, true);
    amountField(*attached, "fld_1") = 222.0;
    CTaxData_Form* other = create(FORM_ON_SCH11, false);
    int answer = -1;
    EXPECT_EQ(provAmount(11001, &answer), 222.0);
    EXPECT_EQ(answer, 1);

    // Detaching goes by the kind of form, not by which object is given: deleting the unattached
    // form clears the manager's ON(S11) slot. The form that was attached is not destroyed and
    // keeps its 222.
    EXPECT_EQ(deleteOwned(other, true), 1);

    // No ON(S11) attached: the code is unknown.
    EXPECT_EQ(provAmount(11001, &answer), 0.0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(amountField(*attached, "fld_1").m_value, 222.0);
}

TEST_F(ModuleEntry, DetachingAnON_BENThatIsNotAttachedForgetsTheCurrentOneAndDestroysTheGivenOne) {
    CTaxData_Form* attached = create(FORM_ON_BEN, true);
    CTaxData_Form* other = create(FORM_ON_BEN, false);
    interviewRentOf500From(*attached);
    // Establishes that the form is attached beforehand, so the false answer at the end can only
    // come from the deletion.
    ASSERT_TRUE(isAttachedOnBen(*attached));

    bool destroyed = false;
    ASSERT_TRUE(watchDestruction(other, &destroyed));
    EXPECT_EQ(deleteOwned(other, true), 1);

    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(isAttachedOnBen(*attached));
}

TEST_F(ModuleEntry, AFormWithTheON_BENIdOfAnotherClassIsNeverDestroyedAndIsForgottenOnlyOnDetach) {
    struct Case {
        ENUMTYPE_FORM id;
        bool detach;
        bool stillAttached;
    };
    // The id is compared on its low 16 bits.
    for (Case c : {Case{FORM_ON_BEN, true, false}, Case{FORM_ON_BEN, false, true},
                   Case{0x10000 + FORM_ON_BEN, true, false}}) {
        SCOPED_TRACE(c.id);
        CTaxData_Form* ben = create(FORM_ON_BEN, true);
        interviewRentOf500From(*ben);
        // The form lives on the stack, so the manager must not delete it. The call still answers
        // 1, because the id alone decides that, while destruction also depends on the class.
        ForeignForm foreign(c.id);
        bool destroyed = false;
        ASSERT_TRUE(watchDestruction(&foreign, &destroyed));

        EXPECT_EQ(manager->DeleteFormData(&foreign, c.detach), 1);

        EXPECT_FALSE(destroyed);
        EXPECT_EQ(isAttachedOnBen(*ben), c.stillAttached);
        // The interview data and the form are both cleared, so the next case starts with nothing
        // attached.
        manager->DeleteWizData();
        deleteOwned(ben, true);
    }
}

TEST_F(ModuleEntry, AFormOfAnyOtherIdAnswers0AndLeavesTheAttachedFormsAlone) {
    CTaxData_Form* ben = create(FORM_ON_BEN, true);
    CTaxData_Form* sch11 = create(FORM_ON_SCH11, true);
    amountField(*sch11, "fld_1") = 222.0;
    interviewRentOf500From(*ben);
    for (int id : std::initializer_list<int>{0, FORM_T1, FORM_SCH2, 57, 141, 171, 0x10000 + 57}) {
        SCOPED_TRACE(id);
        ForeignForm foreign(id);
        bool destroyed = false;
        ASSERT_TRUE(watchDestruction(&foreign, &destroyed));
        // Detach is requested here as well, yet an id outside the Ontario set answers 0 and clears
        // no slot. The last id reduces to 57 in its low 16 bits, which is no Ontario form either.
        EXPECT_EQ(manager->DeleteFormData(&foreign, true), 0);
        EXPECT_FALSE(destroyed);
        EXPECT_TRUE(isAttachedOnBen(*ben));
        EXPECT_EQ(provAmount(11001), 222.0);
    }
}

TEST_F(ModuleEntry, CounterpartFormIdsPairTheFederalAndOntarioSchedules) {
    // Two pairs work in both directions, 3 with 26 and 11 with 27. The third is one-way: 13 gives
    // 170, but 170 gives 0, the answer for an id without a counterpart, negative ones included.
    const std::pair<int, int> cases[] = {
        {3, 26}, {26, 3}, {11, 27}, {27, 11}, {13, 170}, {170, 0}, {2, 0}, {28, 0}, {12, 0},
        {4, 0},  {25, 0}, {0, 0},   {-3, 0},  {24, 0},   {140, 0},
    };
    for (auto [id, counterpart] : cases)
        EXPECT_EQ(manager->GetCounterpartFormId(id), counterpart) << id;
}

TEST_F(ModuleEntry, TheOntarioBracketsPutAnIncomeOf100000InTheThirdBracket) {
    manager->InitTaxBrackets();
    ASSERT_EQ(manager->m_taxStairs.levels.size(), 5u);
    struct Case {
        double income, threshold, rate, taxAtThreshold;
    };
    // An income equal to a threshold stays in the lower bracket: 45142 is taxed from 0, 45142.01
    // from 45142. Each tax at a threshold adds up the brackets below it, rounded to cents: 45142 ×
    // 0.0505 = 2279.67, then 45145 × 0.0915 = 4130.77 more makes 6410.44.
    for (Case c : {Case{100000, 90287, 0.1116, 6410.44}, Case{45141.99, 0, 0.0505, 0}, Case{45142, 0, 0.0505, 0},
                   Case{45142.01, 45142, 0.0915, 2279.67}, Case{150000, 90287, 0.1116, 6410.44},
                   Case{150000.01, 150000, 0.1216, 13074.41}, Case{250000, 220000, 0.1316, 21586.41}}) {
        double threshold = -1, rate = -1, tax = -1;
        manager->m_taxStairs.CalcAlgoForSetFieldsToCalcTax(c.income, threshold, rate, tax);
        EXPECT_EQ(threshold, c.threshold) << c.income;
        EXPECT_EQ(rate, c.rate) << c.income;
        EXPECT_EQ(tax, c.taxAtThreshold) << c.income;
    }
}

TEST_F(ModuleEntry, ThePreparationPassTakesTheBracketOfTheTaxableIncomeFromTheTable) {
    CTaxData_Form* on428 = create(FORM_ON428, true);
    create(FORM_ON479, true);
    create(FORM_ON_BEN, true);
    // Must come before the preparation pass, which takes its bracket from this table, and the
    // table starts out empty.
    manager->InitTaxBrackets();
    TaxData_T1New federal;
    federal.m_dLine26000 = 100000;
    federal.m_dLine23600 = 100000;
    manager->m_pReturn = &federal;
    manager->PrepareProvTax(&federal, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr);
    // 100,000 falls between 90,287 and 150,000, so the form receives that bracket's threshold,
    // rate and tax already due at the threshold.
    EXPECT_EQ(amountField(*on428, "fld_base_inc").m_value, 90287.0);
    EXPECT_EQ(amountField(*on428, "fld_tax_rate").m_value, 0.1116);
    EXPECT_EQ(amountField(*on428, "fld_base_tax").m_value, 6410.44);
}

}  // namespace
