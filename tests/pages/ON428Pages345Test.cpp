// Form ON428 pages 3, 4 and 5: the layout records, the bindings and their exceptions (the
// extra displays of lines 65, 68, 57, 77 and 80, the counts of lines 75 and 76, the
// overwrite boxes created ahead of their counts, page 4's line numbers ahead of their
// edits), page 3's keyboard order, and the pages' behaviour without an ON428 form.
#include "engine/forms/TaxData_ON_Sch11.h"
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

template <typename Page>
const page::UiRecord& recordOf(const BaseTaxPage& page) {
    return static_cast<const Page&>(page).ui();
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
    void TearDown() override { BaseTaxPage::setDocumentChangedHandler(nullptr); }

    TaxData_ON_Tax form;
};

// --- Records and registries ----------------------------------------------------------------

struct PageCase {
    const char* name;
    PageMaker make;
    const page::UiRecord& (*record)(const BaseTaxPage&);
    int entries;
    size_t inputs;
    size_t calculated;
    size_t boxes;
};

const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases{
        {"TaxForm_ON_Tax_tab3", maker<TaxForm_ON_Tax_tab3>(3), recordOf<TaxForm_ON_Tax_tab3>, 183, 4, 25, 2},
        {"TaxForm_ON_Tax_tab4", maker<TaxForm_ON_Tax_tab4>(4), recordOf<TaxForm_ON_Tax_tab4>, 141, 3, 25, 1},
        {"TaxForm_ON_Tax_tab5", maker<TaxForm_ON_Tax_tab5>(5), recordOf<TaxForm_ON_Tax_tab5>, 85, 0, 20, 0},
    };
    return cases;
}

TEST_F(ON428Pages345, RecordsHoldEveryCreatedObjectAndBindingFilesEveryEditOnce) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(&form);
        const page::UiRecord& ui = c.record(*page);
        EXPECT_EQ(ui.count(), c.entries);
        EXPECT_EQ(page->objectName(), c.name);
        EXPECT_EQ(page->windowTitle(), c.name);
        EXPECT_TRUE(page->inputFloatEdits.empty());

        page->AssociateFormData();
        EXPECT_EQ(page->inputFloatEdits.size(), c.inputs);
        EXPECT_EQ(page->inputFloatFields.size(), c.inputs);
        EXPECT_EQ(page->calcFloatEdits.size(), c.calculated);
        EXPECT_EQ(page->calcFloatFields.size(), c.calculated);
        EXPECT_EQ(page->boolCheckBoxes.size(), c.boxes);
        EXPECT_EQ(page->boolFields.size(), c.boxes);
        EXPECT_TRUE(page->radioGroups.empty() && page->dateEdits.empty() && page->inputStringEdits.empty() &&
                    page->calcStringEdits.empty() && page->lineLinks.empty());
        // Every edit on the page is bound, enabled ones as inputs, disabled ones as calculated.
        for (DoubleLineEdit* edit : page->findChildren<DoubleLineEdit*>()) {
            const char* registry = page->registryOf(edit);
            ASSERT_NE(registry, nullptr) << edit->objectName().toStdString();
            EXPECT_STREQ(registry, edit->isEnabled() ? "inputFloatEdits" : "calcFloatEdits")
                << edit->objectName().toStdString();
        }
    }
}

TEST_F(ON428Pages345, APageWithoutAnON428FormRegistersNothing) {
    TaxData_ON_Sch11 otherForm;
    for (const PageCase& c : pageCases()) {
        for (CTaxData_Form* given : {static_cast<CTaxData_Form*>(nullptr), static_cast<CTaxData_Form*>(&otherForm)}) {
            SCOPED_TRACE(std::string(c.name) + (given ? " with another form" : " without a form"));
            auto page = c.make(given);
            page->AssociateFormData();
            EXPECT_TRUE(page->inputFloatEdits.empty() && page->inputFloatFields.empty());
            EXPECT_TRUE(page->calcFloatEdits.empty() && page->calcFloatFields.empty());
            EXPECT_TRUE(page->boolCheckBoxes.empty() && page->boolFields.empty());
        }
    }
}

// --- Page 3 --------------------------------------------------------------------------------

// Every extra display is a calculated edit of a name of its own that shows its line's field;
// the line-65 edit itself is found under the field's own name.
TEST_F(ON428Pages345, Page3ExtraDisplaysShowTheirLinesField) {
    struct Display {
        const char* object;
        CFloatField TaxData_ON_Tax::*field;
    };
    const std::vector<Display> displays{
        {"fld_ForSurtax", &TaxData_ON_Tax::fld_ForSurtax},
        {"fld_ForSutax_1", &TaxData_ON_Tax::fld_ForSurtax},
        {"fld_ForSutax_2", &TaxData_ON_Tax::fld_ForSurtax},
        {"fld_SurTax_Total_1", &TaxData_ON_Tax::fld_SurTax_Total},
        {"fld_6152_1", &TaxData_ON_Tax::fld_6152},
        {"fld_Temp64_1", &TaxData_ON_Tax::fld_Temp64},
        {"fld_reduction_claimed_1", &TaxData_ON_Tax::fld_reduction_claimed},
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
        EXPECT_EQ(edit->text(), BaseTaxPage::formatAmount((form.*d.field).m_value, 2));
    }
    EXPECT_EQ(page.calcFloatEdits.count("fld_SurTax_Total"), 1u);
    EXPECT_EQ(page.calcFloatEdits.count("fld_6152"), 0u);
}

// Only the typed lines reach the base page: finishing a calculated edit stores nothing.
TEST_F(ON428Pages345, Page3OnlyTypedLinesAndBoxesReachTheBasePage) {
    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    page.AssociateFormData();
    std::vector<CField*> changed;
    BaseTaxPage::setDocumentChangedHandler([&](BaseTaxPage&, CField* field) { changed.push_back(field); });

    for (const auto& entry : page.calcFloatEdits) {
        entry.second->setText("12");
        QMetaObject::invokeMethod(entry.second, "editingFinished");
    }
    EXPECT_TRUE(changed.empty());

    DoubleLineEdit* children = page.inputFloatEdits.at("fld_NumOfDepChildren");
    children->setText("3");
    QMetaObject::invokeMethod(children, "editingFinished");
    widget<StyledCheckBox>(page.ui(), "fld_6269_overwrite")->setChecked(true);
    EXPECT_EQ(changed, (std::vector<CField*>{&form.fld_NumOfDepChildren, &form.fld_6269_overwrite}));
    EXPECT_DOUBLE_EQ(form.fld_NumOfDepChildren.m_value, 3.0);
    EXPECT_EQ(form.fld_6269_overwrite.m_value, 1);
    EXPECT_EQ(children->text(), "3");
}

// The two counts show whole numbers; every other edit keeps the edit's default places.
TEST_F(ON428Pages345, Page3CountsShowWholeNumbers) {
    TaxForm_ON_Tax_tab3 page(3, &form, nullptr);
    const int defaultPlaces = DoubleLineEdit(nullptr).decimals;
    page.AssociateFormData();
    for (DoubleLineEdit* edit : page.findChildren<DoubleLineEdit*>()) {
        const bool count = edit->objectName() == "fld_NumOfDepChildren" || edit->objectName() == "fld_NumOfDisabledDep";
        EXPECT_EQ(edit->decimals, count ? 0 : defaultPlaces) << edit->objectName().toStdString();
    }
    for (const auto& entry : page.boolCheckBoxes)
        EXPECT_EQ(entry.second->focusPolicy(), Qt::StrongFocus);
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
