// The manager's form registry seen from inside: which of its eleven members each
// creation and deletion sets or clears, and that the manager never destroys a form it
// does not have to.
#include "engine/COntarioTaxManager.h"
#include "engine/forms/CTaxData_T1219ON.h"
#include "engine/forms/CTaxData_T1221.h"
#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The order is shared with formMembers: the tests use one index for both arrays, so a form added
// here needs its member at the same position there.
constexpr std::array<int, 10> kIds = {FORM_ON428, FORM_ON428_A, FORM_ON479,    FORM_ON479_A,  FORM_ON_BEN,
                                      FORM_ON_SCH2, FORM_ON_SCH11, FORM_ON_SCH12, FORM_T1219ON, FORM_T1221};

// The ten form members in the order of kIds.
std::array<const CTaxData_Form*, 10> formMembers(const COntarioTaxManager& m) {
    // Each pointer is converted to the base class, so the tests can compare whole snapshots of the
    // registry with ==.
    return {m.m_pON428, m.m_pON428A, m.m_pON479,   m.m_pON479A,  m.m_pONBEN,
            m.m_pONSch2, m.m_pONSch11, m.m_pONSch12, m.m_pT1219ON, m.m_pT1221};
}

// Carries any form id without being the concrete Ontario class that belongs to it, which separates
// what the manager decides by id from what it decides by the object's real type.
class ForeignForm : public CTaxData_Form {
public:
    explicit ForeignForm(ENUMTYPE_FORM id) : CTaxData_Form(id) {}
};

// A manager with every form attached; the forms are deleted at the end.
struct FullyAttached {
    FullyAttached() {
        for (int id : kIds)
            forms.push_back(manager.CreateFormData(id, true));
    }
    // Walks the saved list, not the manager's members, because a test may have cleared a member
    // whose form still has to be destroyed. The manager is still alive here, as members are
    // destroyed after this body has run.
    ~FullyAttached() {
        for (CTaxData_Form* form : forms)
            manager.DeleteFormData(form, true);
    }
    COntarioTaxManager manager;
    std::vector<CTaxData_Form*> forms;
};

TEST(ManagerRegistry, ANewManagerHoldsNoFormAndNoInterviewData) {
    COntarioTaxManager manager;
    for (const CTaxData_Form* member : formMembers(manager))
        EXPECT_EQ(member, nullptr);
    // The eleventh member, which formMembers leaves out because it is not a form.
    EXPECT_EQ(manager.m_pWizData, nullptr);
    EXPECT_EQ(manager.m_nProvince, PROV_ON);
}

TEST(ManagerRegistry, EachIdSetsAndClearsOnlyItsOwnMember) {
    for (size_t i = 0; i < kIds.size(); ++i) {
        SCOPED_TRACE(kIds[i]);
        COntarioTaxManager manager;
        CTaxData_Form* loose = manager.CreateFormData(kIds[i], false);
        // The braces value-initialise the expected array, so it stands for ten null pointers.
        EXPECT_EQ(formMembers(manager), (std::array<const CTaxData_Form*, 10>{}));

        CTaxData_Form* attached = manager.CreateFormData(kIds[i], true);
        auto members = formMembers(manager);
        for (size_t j = 0; j < members.size(); ++j)
            EXPECT_EQ(members[j], j == i ? attached : nullptr) << "member " << j;

        // Deleting with false must leave the registry alone although the attached form has the
        // same id.
        EXPECT_EQ(manager.DeleteFormData(loose, false), 1);
        EXPECT_EQ(formMembers(manager)[i], attached);
        EXPECT_EQ(manager.DeleteFormData(attached, true), 1);
        EXPECT_EQ(formMembers(manager), (std::array<const CTaxData_Form*, 10>{}));
    }
}

TEST(ManagerRegistry, AnUnknownIdCreatesNothingAndLeavesEveryMember) {
    FullyAttached all;
    auto before = formMembers(all.manager);
    EXPECT_EQ(all.manager.CreateFormData(57, true), nullptr);
    EXPECT_EQ(formMembers(all.manager), before);
}

// Attaching overwrites the member without freeing what it held, so the first form stays with the
// caller. It is deleted directly because a detach goes by id and would clear the member that now
// holds the second.
TEST(ManagerRegistry, TheSecondAttachedON428ReplacesTheFirstWithoutDestroyingIt) {
    COntarioTaxManager manager;
    CTaxData_Form* first = manager.CreateFormData(FORM_ON428, true);
    CTaxData_Form* second = manager.CreateFormData(FORM_ON428, true);
    EXPECT_EQ(manager.m_pON428, second);
    EXPECT_EQ(first->formId(), FORM_ON428);  // still alive: the sanitizer build checks
    delete first;
    EXPECT_EQ(manager.DeleteFormData(second, true), 1);
    EXPECT_EQ(manager.m_pON428, nullptr);
}

TEST(ManagerRegistry, DetachClearsTheMemberOfTheFormsIdWhicheverFormItHeld) {
    FullyAttached all;
    // This form is never attached, yet detaching it clears the ON-BEN member, since only the id is
    // compared. The attached ON-BEN stays in the fixture's list and is destroyed there.
    CTaxData_Form* otherBen = all.manager.CreateFormData(FORM_ON_BEN, false);
    EXPECT_EQ(all.manager.DeleteFormData(otherBen, true), 1);
    EXPECT_EQ(all.manager.m_pONBEN, nullptr);
    auto members = formMembers(all.manager);
    for (size_t j = 0; j < members.size(); ++j) {
        if (kIds[j] != FORM_ON_BEN) {
            EXPECT_NE(members[j], nullptr) << "member " << j;
        }
    }
}

TEST(ManagerRegistry, AForeignFormWithAnOntarioIdIsForgottenOnDetachButNeverDestroyed) {
    for (int id : kIds) {
        SCOPED_TRACE(id);
        FullyAttached all;
        size_t index = static_cast<size_t>(std::find(kIds.begin(), kIds.end(), id) - kIds.begin());
        ForeignForm foreign(id);  // on the stack: destroying it would be caught by the sanitizer build
        // The answer is 1 because the id is known, even though the object is not destroyed.
        // Without the detach flag the member keeps its form; the second call, with the flag,
        // clears it.
        EXPECT_EQ(all.manager.DeleteFormData(&foreign, false), 1);
        EXPECT_NE(formMembers(all.manager)[index], nullptr);
        EXPECT_EQ(all.manager.DeleteFormData(&foreign, true), 1);
        EXPECT_EQ(formMembers(all.manager)[index], nullptr);
    }
}

TEST(ManagerRegistry, AFormOfAnyOtherIdAnswers0AndLeavesEveryMember) {
    FullyAttached all;
    auto before = formMembers(all.manager);
    // None of these ids is in kIds, so even with the detach flag set the call answers 0 and the
    // registry must equal the earlier snapshot.
    for (int id : std::initializer_list<int>{0, FORM_T1, FORM_SCH2, FORM_SCH11, 57, 141, 171, 0x10000 + 57}) {
        ForeignForm foreign(id);
        EXPECT_EQ(all.manager.DeleteFormData(&foreign, true), 0) << id;
        EXPECT_EQ(formMembers(all.manager), before) << id;
    }
}

TEST(ManagerRegistry, DeletingTheManagerLeavesTheFormsToTheirOwner) {
    std::vector<CTaxData_Form*> forms;
    {
        // The inner scope ends the manager's life before the forms are read. Had its destructor
        // freed them, formId and the delete below would touch released memory.
        auto manager = std::make_unique<COntarioTaxManager>();
        for (int id : kIds)
            forms.push_back(manager->CreateFormData(id, true));
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i]->formId(), kIds[i]);
        delete forms[i];
    }
}

}  // namespace
