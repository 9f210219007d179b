// The framework's form base: registration order, lookup by name, value copies, brackets.
#include <brennick/CTaxData_Form.h>
#include <brennick/DependantInfoStruct.h>
#include <brennick/Global_Provs_Info.h>
#include <brennick/TaxStairs.h>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Pins down the form base and its helpers through small examples. The sample form's constructor
// registers three of its four fields, and that call order is what the field list, the lookup by
// name and the base-class assignment are then tested on. The remaining tests build their own
// objects and cover blank text, tax brackets, dependant records and province names.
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
    // A field that was never registered can't be found, even though it is a member of the form.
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
    // The cast picks the base's assignment; plain b = a would also assign the derived members one
    // by one and hide what the base copies.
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
    // The third argument is the tax already due at the threshold: 1000 * 0.10 = 100.
    stairs.addLevel(1000, 0.20, 100);
    // Starting at -1 keeps an output that was never written from matching an expected 0.
    double threshold = -1, rate = -1, tax = -1;
    EXPECT_DOUBLE_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(999.99, threshold, rate, tax), 99.999);
    EXPECT_EQ(threshold, 0);
    // 100 + (1500 - 1000) * 0.20 = 200.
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
    // Records count from 1, so 2 is the last of two.
    EXPECT_NE(deps.record(2), nullptr);
    EXPECT_EQ(deps.record(0), nullptr);
    EXPECT_EQ(deps.record(3), nullptr);
    EXPECT_EQ(deps.record(-1), nullptr);
}

// Age in the tax year 2021 is 2021 less the birth year: the counts at both ends of a year,
// before birth (-1), without a birth date, and for ranges reaching past year 1.
TEST(Dependants, CountsBetweenAgesAtTheEndsOfTheBirthYears) {
    DependantInfoStruct deps;
    for (const QDate& born : {QDate(2003, 12, 31), QDate(2004, 1, 1), QDate(2021, 12, 31), QDate(2022, 1, 1), QDate(),
                              QDate(1950, 6, 15), QDate(-5, 3, 1)})
        deps.records.push_back({QString(), born, 0, 0, 0.0});
    struct Case {
        bool childrenOnly;
        int minAge;
        int maxAge;
        int expected;
    };
    const Case cases[] = {
        {true, 0, 17, 2},                     // born 2004-01-01 and 2021-12-31
        {true, 0, 18, 3},                     // and 2003-12-31
        {true, 18, 18, 1},                    // born 2003-12-31
        {true, -1, 0, 2},                     // born 2021-12-31 and 2022-01-01, not the undated one
        {false, -1, 0, 3},                    // and the undated one
        {false, 0, 0, 3},                     // the family's children under 19: born 2003 to 2021
        {false, 18, 100, 2},                  // born 2003 and 1950
        {false, 71, 2021, 1},                 // from the year 0 to 1950: born 1950
        {false, 0, std::numeric_limits<int>::max(), 5},  // every dated one born by 2021
        {false, 2026, 2026, 1},               // born in the year -5
        {true, 5, 2, 0},                      // an empty range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minAge << " to " << c.maxAge << (c.childrenOnly ? " children" : ""));
        EXPECT_EQ(c.childrenOnly ? deps.GetDepChildrenNumberBetweenAges(c.minAge, c.maxAge)
                                 : deps.GetDepNumberBetweenAges(c.minAge, c.maxAge),
                  c.expected);
    }
}

TEST(Provinces, NameByCode) {
    EXPECT_STREQ(ProvinceName(PROV_ON), "Ontario");
    // An unknown code gives an empty string; EXPECT_STREQ would fail on null.
    EXPECT_STREQ(ProvinceName(99), "");
}
