/*
 * Prepares the applications and amounts for Ontario energy, property tax and senior homeowners'
 * benefits. CalcAmounts applies the residence and spouse rules to the entered fields, then derives
 * the family income and sorts the four residence rows into rent, property tax and long-term care.
 * Validate cross-checks the boxes against those totals, so it needs CalcAmounts to have run on the
 * current entries. WriteNetfile files the boxes and lines for an Ontario resident; the family
 * income and the rows themselves are not written.
 */
#include "engine/forms/NetfileWriter.h"

#include "engine/forms/TaxData_ON_BEN.h"

#include "engine/forms/FormRules.h"
#include "pages/UiPages.h"
#include "pages/credits/TaxForm_ON_BEN_tab1.h"
#include "pages/credits/TaxForm_ON_BEN_tab2.h"

namespace {

// The months of a residence row cover one year at most.
constexpr double kMaxMonths = 12.0;

}  // namespace

TaxData_ON_BEN::TaxData_ON_BEN() : CTaxData_Form(FORM_ON_BEN) {
    ON_REGISTER(fld_OEPTC_apply);
    ON_REGISTER(fld_NOEC_apply);
    ON_REGISTER(fld_bNorthernON);
    ON_REGISTER(fld_6109);
    ON_REGISTER(fld_6113);
    ON_REGISTER(fld_ExpectedOSHPTG);
    ON_REGISTER(fld_t1_236);
    ON_REGISTER(fld_t1_213);
    ON_REGISTER(fld_after_t1_213);
    ON_REGISTER(fld_UCCB);
    ON_REGISTER(fld_after_UCCB);
    ON_REGISTER(fld_spouse_t1_236);
    ON_REGISTER(fld_spouse_t1_213);
    ON_REGISTER(fld_spouse_after_t1_213);
    ON_REGISTER(fld_spouse_UCCB);
    ON_REGISTER(fld_spouse_after_UCCB);
    ON_REGISTER(fld_adjusted_family_income);
    ON_REGISTER(fld_6108);
    ON_REGISTER(fld_AddrF6108);
// The names are built by pasting n, so they have to match those the header's row macro declares.
// ON_BEN_RESIDENCE_ROWS expands this once per row; a field added to the header's macro needs a
// line here too.
#define ON_BEN_REGISTER_RESIDENCE_ROW(n) \
    ON_REGISTER(fld_addr_##n);           \
    ON_REGISTER(fld_postcode_##n);       \
    ON_REGISTER(fld_month_##n);          \
    ON_REGISTER(fld_proptax_##n);        \
    ON_REGISTER(fld_isPropTax_##n);      \
    ON_REGISTER(fld_isLongTermCareHome_##n); \
    ON_REGISTER(fld_landlord_##n);
    ON_BEN_RESIDENCE_ROWS(ON_BEN_REGISTER_RESIDENCE_ROW)
#undef ON_BEN_REGISTER_RESIDENCE_ROW
    ON_REGISTER(fld_6110);
    ON_REGISTER(fld_6112);
    ON_REGISTER(fld_bStudent);
    ON_REGISTER(fld_6121);
    ON_REGISTER(fld_6123);
}

// Each row holds references, so writing to a row changes the form's own field. The braces follow
// the member order of ResidenceRow; the two boxes have the same type, so swapping them would still
// compile.
std::array<TaxData_ON_BEN::ResidenceRow, 4> TaxData_ON_BEN::residenceRows() {
    return {{
        {fld_month_1, fld_proptax_1, fld_isPropTax_1, fld_isLongTermCareHome_1},
        {fld_month_2, fld_proptax_2, fld_isPropTax_2, fld_isLongTermCareHome_2},
        {fld_month_3, fld_proptax_3, fld_isPropTax_3, fld_isLongTermCareHome_3},
        {fld_month_4, fld_proptax_4, fld_isPropTax_4, fld_isLongTermCareHome_4},
    }};
}

int TaxData_ON_BEN::CalcAmounts() {
    if (!ontario::isOntarioResident(*this))
        clearOutsideOntario();
    // Runs after the Ontario check, which may clear box 61080 that this step reads, and before the
    // family income, which reads the spouse amounts it may zero.
    applySpouseStatus();
    calcAdjustedFamilyIncome();
    calcResidenceTotals();
    return 0;
}

// The applications and the amounts exist only for an Ontario resident at year end; the
// Northern Ontario confirmation and the residence rows stay as entered.
void TaxData_ON_BEN::clearOutsideOntario() {
    for (CBoolField* box : {&fld_OEPTC_apply, &fld_NOEC_apply, &fld_6109, &fld_6113, &fld_6108, &fld_bStudent})
        box->m_value = 0;
    for (CFloatField* amount : {&fld_6110, &fld_6112, &fld_6121, &fld_6123})
        amount->m_value = 0.0;
}

// Without a spouse there is no separation; the spouse's incomes leave the family income
// when the spouses live apart involuntarily or the spouse is a non-resident.
void TaxData_ON_BEN::applySpouseStatus() {
    if (!m_bHasSpouse) {
        fld_AddrF6108.m_value.Empty();
        fld_6108.m_value = 0;
    }
    if (fld_6108.isSet() || m_bSpouseNonResident) {
        // The entries themselves are zeroed, so they don't return when the box is cleared later.
        fld_spouse_t1_236.m_value = 0.0;
        fld_spouse_t1_213.m_value = 0.0;
        fld_spouse_UCCB.m_value = 0.0;
    }
}

// Each person's income is clamped before the two are added, so one shortfall can't reduce the
// other's income: 1,000 less 3,000 counts as 0, and with a spouse at 20,000 the family income is
// 20,000, not 18,000.
void TaxData_ON_BEN::calcAdjustedFamilyIncome() {
    fld_after_t1_213 = fld_t1_236.m_value + fld_t1_213.m_value;
    fld_after_UCCB = fld_after_t1_213.m_value - fld_UCCB.m_value;
    ontario::clampNonNegative(fld_after_UCCB);
    fld_spouse_after_t1_213 = fld_spouse_t1_236.m_value + fld_spouse_t1_213.m_value;
    fld_spouse_after_UCCB = fld_spouse_after_t1_213.m_value - fld_spouse_UCCB.m_value;
    ontario::clampNonNegative(fld_spouse_after_UCCB);
    fld_adjusted_family_income = fld_spouse_after_UCCB.m_value + fld_after_UCCB.m_value;
}

// Each row's amount goes to one total: long-term care (which takes precedence over the
// property-tax box, then cleared), property tax, or rent. Lines 61100 and 61120 become
// the row totals; line 61230 takes the long-term care total only when it is larger.
void TaxData_ON_BEN::calcResidenceTotals() {
    double rent = 0.0;
    double propertyTax = 0.0;
    double longTermCare = 0.0;
    for (ResidenceRow& row : residenceRows()) {
        // An entry of 14 is changed to 12 in the form itself; the months play no part in the
        // totals below.
        if (row.months.m_value > kMaxMonths)
            row.months.m_value = kMaxMonths;
        // A row of 9,000 with both boxes set adds to long-term care alone and loses its
        // property-tax mark.
        if (row.isLongTermCare.isSet()) {
            row.isPropTax.m_value = 0;
            longTermCare += row.amount.m_value;
        } else if (row.isPropTax.isSet()) {
            propertyTax += row.amount.m_value;
        } else {
            rent += row.amount.m_value;
        }
    }
    // These two lines are overwritten on each run, so a figure typed straight into them gives way
    // to the rows.
    fld_6110 = rent;
    fld_6112 = propertyTax;
    if (longTermCare > fld_6123.m_value)
        fld_6123.m_value = longTermCare;
}

// Any of lines 61100, 61120, 61210 or 61230 entered.
bool TaxData_ON_BEN::hasOccupancyAmount() const {
    // The student residence box is left out; callers that accept it test it themselves.
    return ontario::isEntered(fld_6110.m_value) || ontario::isEntered(fld_6112.m_value) ||
           ontario::isEntered(fld_6121.m_value) || ontario::isEntered(fld_6123.m_value);
}

int TaxData_ON_BEN::Validate(unsigned char, std::list<CString>& messages) {
    // The list may already hold messages, so the result is the growth in its size. The checks are
    // independent, and one run can add several.
    const std::size_t before = messages.size();
    const bool separated = fld_6108.isSet();
    const bool noSpouseAddress = fld_AddrF6108.IsEmptyIfRemoveBlank();
    if (separated && m_bSpouseNonResident)
        messages.push_back("It's claimed that spouse or common-law partner is a non-resident, please clear field "
                           "61080 for involuntary separation.");
    if (separated && noSpouseAddress)
        messages.push_back("You checked field 61080 for involuntary separation, please also enter spouse address "
                           "in the form.");
    if (!separated && !noSpouseAddress)
        messages.push_back("You didn't check field 61080 for involuntary separation, however entered a separate "
                           "address for spouse.");
    if (fld_6113.isSet() && ontario::isBlank(fld_6112.m_value))
        messages.push_back("Field 61070 requires an amount of property tax is reported at field 61120.");
    // The student residence box is enough for this claim without an amount; the 61040 check
    // further down doesn't accept it.
    if (fld_OEPTC_apply.isSet() && !hasOccupancyAmount() && !fld_bStudent.isSet())
        messages.push_back("OEPTC (field 61020) requires an amount in field 61100, 61120, 61140, 61210, or 61230.");
    if (fld_NOEC_apply.isSet() && !fld_bNorthernON.isSet())
        messages.push_back("Please confirm you were a resident of Northern Ontario on page 2 if you want to claim "
                           "NOEC at field 61040.");
    if (fld_NOEC_apply.isSet() && !hasOccupancyAmount())
        messages.push_back("NOEC (field 61040) requires an amount in field 61100, 61120, 61210, or 61230.");
    if (!fld_6113.isSet() && !fld_OEPTC_apply.isSet() && !fld_NOEC_apply.isSet() &&
        (hasOccupancyAmount() || fld_bStudent.isSet()))
        messages.push_back("An entry in any of fields 61100, 61120, 61140, 61210 and/or 61230 requires a claim in "
                           "61070, 61020 or 61040.");
    // A missing spouse alone doesn't zero the spouse's income, which is still added to the family
    // income, so it is reported here.
    if (!m_bHasSpouse && m_nMaritalIndicator == 0 && ontario::isEntered(fld_spouse_t1_236.m_value))
        messages.push_back("Spousal net income is claimed, however marital status is not married or living "
                           "common-law, ");
    return static_cast<int>(messages.size() - before);
}

void TaxData_ON_BEN::WriteNetfile(unsigned char, NetfileGenObjParamStru& param) {
    if (ontario::isOntarioResident(*this))
        WriteNetfileLines(param);
}

// The field names don't match the line numbers: fld_6109 is filed on 61060 and fld_6113 on 61070.
// There is no province test here, so a direct caller has to make it.
void TaxData_ON_BEN::WriteNetfileLines(NetfileGenObjParamStru& param) {
    ontario::NetfileWriter w(param);
    w.box(61020, fld_OEPTC_apply.m_value);
    w.box(61040, fld_NOEC_apply.m_value);
    w.box(61060, fld_6109.m_value);
    w.box(61070, fld_6113.m_value);
    w.box(61080, fld_6108.m_value);
    w.dollars(61100, fld_6110.m_value);
    w.dollars(61120, fld_6112.m_value);
    w.box(61140, fld_bStudent.m_value);
    w.dollars(61210, fld_6121.m_value);
    w.dollars(61230, fld_6123.m_value);
}

int TaxData_ON_BEN::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) {
    return page::createPages<TaxForm_ON_BEN_tab1, TaxForm_ON_BEN_tab2>(pages, this, parent);
}
