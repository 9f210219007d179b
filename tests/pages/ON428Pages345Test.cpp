// Form ON428 pages 3, 4 and 5: their rows of the page contract, then what is their own: the
// extra displays of lines 65, 68, 57, 77 and 80, the counts of lines 75 and 76, the
// overwrite boxes created ahead of their counts, page 4's line numbers ahead of their
// edits, page 3's keyboard order, and the premium table the two last pages share.
#include "PageChecks.h"
#include "PageContract.h"
#include "PageTestSupport.h"

#include "engine/forms/TaxData_ON_Tax.h"
#include "pages/on428/TaxForm_ON_Tax_tab3.h"
#include "pages/on428/TaxForm_ON_Tax_tab4.h"
#include "pages/on428/TaxForm_ON_Tax_tab5.h"

#include <brennick/PageWidgets.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using PageMaker = std::function<std::unique_ptr<BaseTaxPage>(CTaxData_Form*)>;

template <typename Page>
PageMaker maker(int pageNumber) {
    return [pageNumber](CTaxData_Form* form) { return std::make_unique<Page>(pageNumber, form, nullptr); };
}

// The record's index of the object of that name, or -1.
int entryIndex(const page::UiRecord& ui, const char* name) {
    QObject* wanted = ui.object(name);
    const auto& entries = ui.entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (wanted && entries[i].object == wanted)
            return static_cast<int>(i);
    return -1;
}

template <typename Widget>
Widget* widget(const page::UiRecord& ui, const char* name) {
    return qobject_cast<Widget*>(ui.object(name));
}

class ON428Pages345 : public ::testing::Test {
protected:
    TaxData_ON_Tax form;
};

// --- Contract rows ---------------------------------------------------------------------------

// The extra displays of page 3 are named after their field with a suffix of their own, and
// line 65's two spell it "fld_ForSutax".
INSTANTIATE_TEST_SUITE_P(ON428Pages345, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Tax_tab3, TaxData_ON_Tax>(183, {{"fld_ForSutax_1", "fld_ForSurtax"},
                                                                                               {"fld_ForSutax_2", "fld_ForSurtax"},
                                                                                               {"fld_SurTax_Total_1", "fld_SurTax_Total"},
                                                                                               {"fld_6152_1", "fld_6152"},
                                                                                               {"fld_Temp64_1", "fld_Temp64"},
                                                                                               {"fld_reduction_claimed_1", "fld_reduction_claimed"}}),
                                           pageCase<TaxForm_ON_Tax_tab4, TaxData_ON_Tax>(141),
                                           pageCase<TaxForm_ON_Tax_tab5, TaxData_ON_Tax>(85)),
                         pageCaseName);

// --- Registries --------------------------------------------------------------------------------

struct Totals {
    const char* name;
    PageMaker make;
    size_t inputs;
    size_t calculated;
    size_t boxes;
};

TEST_F(ON428Pages345, RegistriesHoldEachPagesEditsAndBoxes) {
    const std::vector<Totals> pages{
        {"TaxForm_ON_Tax_tab3", maker<TaxForm_ON_Tax_tab3>(3), 4, 25, 2},
        {"TaxForm_ON_Tax_tab4", maker<TaxForm_ON_Tax_tab4>(4), 3, 25, 1},
        {"TaxForm_ON_Tax_tab5", maker<TaxForm_ON_Tax_tab5>(5), 0, 20, 0},
    };
    for (const Totals& t : pages) {
        SCOPED_TRACE(t.name);
        auto page = t.make(&form);
        page->AssociateFormData();
        EXPECT_EQ(page->inputFloatEdits.size(), t.inputs);
        EXPECT_EQ(page->calcFloatEdits.size(), t.calculated);
        EXPECT_EQ(page->calcFloatFields.size(), t.calculated);
        EXPECT_EQ(page->boolCheckBoxes.size(), t.boxes);
        EXPECT_TRUE(page->radioGroups.empty() && page->dateEdits.empty() && page->inputStringEdits.empty() &&
                    page->calcStringEdits.empty() && page->lineLinks.empty());
    }
}

// --- Page 3 --------------------------------------------------------------------------------

// Every extra display is a calculated edit of a name of its own that shows its line's field;
// the line-65 edit itself is found under the field's own name.
TEST_F(ON428Pages345, Page3ExtraDisplaysShowTheirLinesField) {
    struct Display {
        const char* object;
        CFloatField TaxData_ON_Tax::*field;
        const char* shown;
    };
    const std::vector<Display> displays{
        {"fld_ForSurtax", &TaxData_ON_Tax::fld_ForSurtax, "5,123.45"},
        {"fld_ForSutax_1", &TaxData_ON_Tax::fld_ForSurtax, "5,123.45"},
        {"fld_ForSutax_2", &TaxData_ON_Tax::fld_ForSurtax, "5,123.45"},
        {"fld_SurTax_Total_1", &TaxData_ON_Tax::fld_SurTax_Total, "49.69"},
        {"fld_6152_1", &TaxData_ON_Tax::fld_6152, "312.50"},
        {"fld_Temp64_1", &TaxData_ON_Tax::fld_Temp64, "1,392.00"},
        {"fld_reduction_claimed_1", &TaxData_ON_Tax::fld_reduction_claimed, "77.25"},
    };
    form.fld_ForSurtax.m_value = 5123.45;
    form.fld_SurTax_Total.m_value = 49.69;
    form.fld_6152.m_value = 312.5;
    form.fld_Temp64.m_value = 1392.0;
    form.fld_reduction_claimed.m_value = 77.25;

    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    page.AssociateFormData();
    page.GetDataFromDoc();
    for (const Display& d : displays) {
        SCOPED_TRACE(d.object);
        ASSERT_EQ(page.calcFloatEdits.count(d.object), 1u);
        DoubleLineEdit* edit = page.calcFloatEdits.at(d.object);
        EXPECT_EQ(edit->objectName(), d.object);
        EXPECT_EQ(page.calcFloatFields.at(edit), &(form.*d.field));
        EXPECT_EQ(edit->text().toStdString(), d.shown);
    }
    EXPECT_EQ(page.calcFloatEdits.count("fld_SurTax_Total"), 1u);
    EXPECT_EQ(page.calcFloatEdits.count("fld_6152"), 0u);
}

// The two counts show whole numbers; every other edit keeps the edit's default places.
TEST_F(ON428Pages345, Page3CountsShowWholeNumbers) {
    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    page.AssociateFormData();
    expectAmountDecimals(page, {{"fld_NumOfDepChildren", 0}, {"fld_NumOfDisabledDep", 0}});
    DoubleLineEdit* children = page.inputFloatEdits.at("fld_NumOfDepChildren");
    typeAndReturn(children->lineEdit(), "3");
    EXPECT_DOUBLE_EQ(form.fld_NumOfDepChildren.m_value, 3.0);
    EXPECT_EQ(children->text(), "3");
}

// Each overwrite box is created between its code box and the count to its left, so that the
// record, and the keyboard after it, meet the box first.
TEST_F(ON428Pages345, Page3OverwriteBoxesAreCreatedBeforeTheirCounts) {
    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    const page::UiRecord& ui = page.ui();
    for (auto [box, count, nextLabel] : {std::tuple{"fld_6269_overwrite", "fld_NumOfDepChildren", "X $464 ="},
                                         std::tuple{"fld_6097_overwrite", "fld_NumOfDisabledDep", "X $464 ="}}) {
        SCOPED_TRACE(box);
        const int at = entryIndex(ui, box);
        ASSERT_GT(at, 0);
        EXPECT_EQ(entryIndex(ui, count), at + 1);
        auto* code = qobject_cast<QLabel*>(ui.entries()[at - 1].object);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->styleSheet(), "background: black; color: white");
        auto* factor = qobject_cast<UnderlineLabel*>(ui.entries()[at + 2].object);
        ASSERT_NE(factor, nullptr);
        EXPECT_EQ(factor->text(), nextLabel);
        EXPECT_EQ(widget<StyledCheckBox>(ui, box)->text(), "overwrite");
    }
}

// Tab moves over the enabled widgets in creation order.
TEST_F(ON428Pages345, Page3KeyboardFocusFollowsTheListedChain) {
    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    page.AssociateFormData();
    page.show();
    QApplication::setActiveWindow(&page);
    const std::vector<std::string> chain{"fld_TaxFromT691",      "fld_6269_overwrite",   "fld_NumOfDepChildren",
                                         "fld_6097_overwrite",   "fld_NumOfDisabledDep", "fld_CreditFromT2036",
                                         "fld_TaxFromT691"};
    page.inputFloatEdits.at("fld_TaxFromT691")->lineEdit()->setFocus();
    // The bound widget a focused widget belongs to (an amount edit's inner line edit).
    auto owner = [](QWidget* focused) {
        while (focused && !qobject_cast<DoubleLineEdit*>(focused) && !qobject_cast<StyledCheckBox*>(focused))
            focused = focused->parentWidget();
        return focused ? focused->objectName().toStdString() : std::string("(none)");
    };
    std::vector<std::string> visited{owner(page.focusWidget())};
    for (size_t i = 1; i < chain.size(); ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(page.focusWidget(), &tab);
        visited.push_back(owner(page.focusWidget()));
    }
    EXPECT_EQ(visited, chain);
}

// --- Pages 4 and 5 -------------------------------------------------------------------------

// On page 4 each line's number label is created right before its amount edit.
TEST_F(ON428Pages345, Page4LineNumbersAreCreatedBeforeTheirEdits) {
    TaxForm_ON_Tax_tab4 page(4, &form, nullptr);
    const page::UiRecord& ui = page.ui();
    const std::vector<std::pair<const char*, const char*>> lines{
        {"fld_b4_62140", "84"},         {"fld_62140", "85"}, {"fld_after_CreditFrom428A", "86"}, {"fld_FoodCredit", "87"},
        {"fld_after_FoodCredit", "88"}, {"fld_ohp", "89"},   {"fld_ontax", "90"},
    };
    for (const auto& [edit, number] : lines) {
        SCOPED_TRACE(edit);
        const int at = entryIndex(ui, edit);
        ASSERT_GT(at, 0);
        auto* label = qobject_cast<QLabel*>(ui.entries()[at - 1].object);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), number);
    }
}

// The generated label names follow creation order; a few texts the printed form spells in
// its own way.
TEST_F(ON428Pages345, Pages4And5NameAndSpellTheirLabels) {
    TaxForm_ON_Tax_tab4 page4(4, &form, nullptr);
    TaxForm_ON_Tax_tab5 page5(5, &form, nullptr);
    struct Text {
        const page::UiRecord& ui;
        const char* object;
        const char* text;
    };
    const std::vector<Text> texts{
        {page4.ui(), "label", "84"},
        {page4.ui(), "label2", "62140-"},
        {page4.ui(), "label8", "62150"},
        {page4.ui(), "underlineLabel4", " x 25% ="},
        {page4.ui(), "underlineLabel8", "Ontario tax"},
        {page4.ui(), "label17", "Ontario Health Premium"},
        {page4.ui(), "underlineLabel9", "Enter your taxable income from line 1"},
        {page4.ui(), "underlineLabel10", " - $20,000 ="},
        {page4.ui(), "underlineLabel12", "- $36,000 ="},
        {page4.ui(), "label34", "$900"},
        {page4.ui(), "underlineLabel23", " + $750 ="},
        {page5.ui(), "label", "Ontario Health Premium"},
        {page5.ui(), "underlineLabel", "Enter your taxable income from line 29"},
        {page5.ui(), "label1", "not more than $20,000"},
        {page5.ui(), "label17", "$900"},
        {page5.ui(), "underlineLabel1", " - $20,000 ="},
        {page5.ui(), "underlineLabel14", " + $750 ="},
    };
    for (const Text& t : texts) {
        auto* label = widget<QLabel>(t.ui, t.object);
        ASSERT_NE(label, nullptr) << t.object;
        EXPECT_EQ(label->text(), t.text) << t.object;
    }
    auto* total = widget<UnderlineLabel>(page4.ui(), "underlineLabel8");
    EXPECT_TRUE(total->font().bold());
    EXPECT_EQ(total->font().pointSize(), 10);
    EXPECT_EQ(total->alignment(), Qt::AlignRight);
    EXPECT_EQ(widget<QLabel>(page4.ui(), "label17")->alignment(), Qt::AlignCenter);
    EXPECT_NE(page5.ui().object("line"), nullptr);
}

// Bound to one data model, the premium page files page 4's very fields under the same names.
TEST_F(ON428Pages345, Page5FilesPage4sPremiumFields) {
    TaxForm_ON_Tax_tab4 page4(4, &form, nullptr);
    TaxForm_ON_Tax_tab5 page5(5, &form, nullptr);
    page4.AssociateFormData();
    page5.AssociateFormData();
    ASSERT_EQ(page5.calcFloatEdits.size(), 20u);
    for (const auto& [name, edit] : page5.calcFloatEdits) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(page4.calcFloatEdits.count(name), 1u);
        EXPECT_EQ(page5.calcFloatFields.at(edit), page4.calcFloatFields.at(page4.calcFloatEdits.at(name)));
        EXPECT_EQ(page5.calcFloatFields.at(edit), form.findField(name));
        EXPECT_FALSE(edit->isEnabled());
    }
}

}  // namespace
