// The framework's form base: registration order, lookup by name, value copies, brackets.
#include <brennick/CTaxData_Form.h>
#include <brennick/DependantInfoStruct.h>
#include <brennick/Global_Provs_Info.h>
#include <brennick/TaxStairs.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class SampleForm : public CTaxData_Form {
public:
    SampleForm() : CTaxData_Form(FORM_ON_SCH11) {
        registerField(fld_a, "fld_a");
        registerField(fld_box, "fld_box");
        registerField(fld_text, "fld_text");
    }
    CFloatField fld_a{0.0, 1};
    CFloatField m_unnamed{0.0, 0};
    CBoolField fld_box{0, 0};
    CStringField fld_text{0, "", 10, 0x10000};
};

}  // namespace

TEST(FormBase, FieldListHoldsNamedFieldsInRegistrationOrder) {
    SampleForm form;
    ASSERT_EQ(form.m_fieldList.size(), 3u);
    EXPECT_EQ(form.m_fieldList[0], &form.fld_a);
    EXPECT_EQ(form.m_fieldList[1], &form.fld_box);
    EXPECT_EQ(form.m_fieldList[2], &form.fld_text);
    EXPECT_EQ(form.findField("fld_box"), &form.fld_box);
    EXPECT_EQ(form.findField("m_unnamed"), nullptr);
}

// A form that registers one more field after it is made, as a form gaining a line does.
class GrowingForm : public SampleForm {
public:
    void registerRate() { registerField(fld_rate, "fld_rate"); }
    void registerCount() { registerField(fld_count, "fld_count"); }
    CPercentField fld_rate{0.0, 2, false, 0};
    CIntField fld_count{3, 0, 0, 0, 0};
};

TEST(FormBase, AmountFieldsAreTheAmountsAndPercentagesOfTheFieldListEvenOnesRegisteredLater) {
    GrowingForm form;
    EXPECT_EQ(form.amountFields(), (std::vector<const CFloatField*>{&form.fld_a}));
    form.registerCount();
    form.registerRate();
    EXPECT_EQ(form.amountFields(), (std::vector<const CFloatField*>{&form.fld_a, &form.fld_rate}));
    // A field put on the list without registration is listed too.
    form.m_fieldList.push_back(&form.m_unnamed);
    EXPECT_EQ(form.amountFields(),
              (std::vector<const CFloatField*>{&form.fld_a, &form.fld_rate, &form.m_unnamed}));
}

TEST(FormBase, AssignmentCopiesValuesOfTheSameForm) {
    SampleForm a, b;
    a.fld_a = 12.5;
    a.fld_box = 1;
    a.fld_text = CString("x");
    EXPECT_TRUE(a != b);
    static_cast<CTaxData_Form&>(b) = a;
    EXPECT_FALSE(a != b);
    EXPECT_EQ(b.fld_a.m_value, 12.5);
    EXPECT_EQ(b.fld_text.m_name, "fld_text");  // names are not copied over
}

TEST(FormBase, StringBlankTest) {
    CStringField address(0, "", 80, 0x10000);
    EXPECT_TRUE(address.IsEmptyIfRemoveBlank());
    address = CString("   \t ");
    EXPECT_TRUE(address.IsEmptyIfRemoveBlank());
    address = CString(" 1 Main St ");
    EXPECT_FALSE(address.IsEmptyIfRemoveBlank());
}

TEST(TaxStairs, BracketHoldingAnIncome) {
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    stairs.addLevel(0, 0.10, 0);
    stairs.addLevel(1000, 0.20, 100);
    double threshold = -1, rate = -1, tax = -1;
    EXPECT_DOUBLE_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(999.99, threshold, rate, tax), 99.999);
    EXPECT_EQ(threshold, 0);
    EXPECT_DOUBLE_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(1500, threshold, rate, tax), 200.0);
    EXPECT_EQ(threshold, 1000);
    EXPECT_EQ(rate, 0.20);
    EXPECT_EQ(tax, 100);
    // On a threshold: still the bracket below; on the first level's own threshold: the first.
    EXPECT_DOUBLE_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(1000, threshold, rate, tax), 100.0);
    EXPECT_EQ(threshold, 0);
    EXPECT_EQ(rate, 0.10);
    EXPECT_DOUBLE_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(0, threshold, rate, tax), 0.0);
    EXPECT_EQ(rate, 0.10);
}

TEST(Dependants, RecordsOutsideTheListAreNull) {
    DependantInfoStruct deps;
    deps.records.resize(2);
    EXPECT_NE(deps.record(1), nullptr);
    EXPECT_NE(deps.record(2), nullptr);
    EXPECT_EQ(deps.record(0), nullptr);
    EXPECT_EQ(deps.record(3), nullptr);
    EXPECT_EQ(deps.record(-1), nullptr);
}

TEST(Provinces, NameByCode) {
    EXPECT_STREQ(ProvinceName(PROV_ON), "Ontario");
    EXPECT_STREQ(ProvinceName(99), "");
}
