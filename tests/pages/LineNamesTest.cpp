// How the status line names the lines of every page: a few lines of each page against the
// names read off the page as it prints them, and every input named by its line, never by a
// field's name.
#include "PageContract.h"

#include <QRegularExpression>

#include <map>
#include <string>
#include <vector>

namespace {

struct NamedLine {
    const char* widget;  // an edit, a check box or a radio group
    const char* name;
};

struct PageNames {
    const char* form;  // as the host names the page's form
    std::vector<NamedLine> lines;
};

// Lines with a return line code go by it ("Line 58040"); others by their form and printed
// number ("ON428 line 28"), a table's cells by row and column head ("ON-BEN row 2 months")
// or the caption every row repeats ("T1221 row 10 ..."), any other line by the caption beside
// it, above it or its own.
const std::map<std::string, PageNames>& namedLines() {
    static const std::map<std::string, PageNames> pages = {
        {"TaxForm_ON_Tax_tab1",
         {"ON428", {{"fld_5804", "Line 58040"}, {"fld_Spouse236FromT1", "ON428 line 12"}, {"fld_5812", "Line 58120"}}}},
        {"TaxForm_ON_Tax_tab2",
         {"ON428",
          {{"fld_b4_58440", "ON428 line 28"}, {"fld_345FromS9", "ON428 line 47"}, {"fld_5844_fld_ws5844_claim", "Line 58440"}}}},
        {"TaxForm_ON_Tax_tab3",
         {"ON428",
          {{"fld_TaxFromT691", "ON428 line 72"}, {"fld_CreditFromT2036", "ON428 line 82"},
           {"fld_NumOfDepChildren", "Line 60969"}, {"fld_6269_overwrite", "Line 60969"}}}},
        {"TaxForm_ON_Tax_tab4",
         {"ON428",
          {{"fld_b4_62140", "ON428 line 84"}, {"fld_6098", "Line 62150"},
           {"fld_bF6098Qualified", "ON428 check this box if the donation is qualified for community..."},
           {"fld_inc360_385", "ON428 more than $36,000, but not more than $38,500"},
           {"fld_inc480_486_hp", "ON428 more than $48,000, but not more than $48,600"}}}},
        {"TaxForm_ON_Tax_tab5",
         {"ON428",
          {{"fld_inc_260", "ON428 enter your taxable income from line 29"},
           {"fld_inc200_250", "ON428 more than $20,000, but not more than $25,000"}}}},
        {"TaxForm_ON428_A_tab1",
         {"ON428-A",
          {{"fld_Line23200", "ON428-A line 8"}, {"fld_Line11700", "ON428-A line 10"},
           {"fld_beInPrison", "ON428-A was the tax payer confined to a prison or similar..."}}}},
        {"TaxForm_ON428_A_tab2",
         {"ON428-A", {{"fld_SpouseLine23600", "ON428-A line 21"}, {"fld_SpouseLine12500", "ON428-A line 26"}}}},
        {"TaxForm_ON_Sch2_tab1",
         {"ON(S2)",
          {{"fld_1", "Line 59020"}, {"fld_overwrite_5902", "Line 59020"}, {"fld_6", "ON(S2) line 5"},
           {"fld_SpF58560", "ON(S2) line 8"}}}},
        {"TaxForm_ON_Sch11_tab1", {"ON(S11)", {{"fld_1", "ON(S11) line 1"}, {"fld_16", "ON(S11) line 8"}}}},
        {"TaxForm_ON_Credit_tab1",
         {"ON479",
          {{"fld_pol_contribution", "Line 63110"}, {"fld_63265", "Line 63265"}, {"fld_63270", "Line 63270"},
           {"fld_OnCredit", "ON479 line 11"}}}},
        {"TaxForm_ON479_A_tab1",
         {"ON479-A",
          {{"fld_23600_2", "ON479-A line 1"}, {"fld_23500_2", "ON479-A line 3"}, {"fld_21400_2", "Line 63045"},
           {"fld_pcnt", "ON479-A if not, enter your tax credit rate from the table from tax..."}}}},
        {"TaxForm_ON_Sch12_tab1",
         {"ON(S12)",
          {{"fld_date_3", "ON(S12) row 3 date on final invoice"},
           {"fld_SupplierName_1", "ON(S12) row 1 supplier or contractor Name"},
           {"fld_GSTNumber_2", "ON(S12) row 2 supplier or contractor GST/HST No."},
           {"fld_Amount_20", "ON(S12) row 20 amount paid (including tax)"},
           {"fld_AmtGovAssistant", "ON(S12) line 2"},
           {"fld_AddrF6089", "ON(S12) spouse address"},
           {"fld_AddrSameAsT1", "ON(S12) does the amount of eligible home renovation expenses entered..."}}}},
        {"TaxForm_T1221_tab1",
         {"T1221",
          {{"fld_id_1", "T1221 row 1 identification Number"},
           {"fld_exp_10", "T1221 row 10 enter the amount of qualifying expenses"},
           {"fld_address", "T1221 address"},
           {"fld_SIN", "T1221 S.I.N."},
           {"fld_exp_total", "T1221 total - Enter this amount on line 63220 of Form ON 479"}}}},
        {"TaxForm_ON_BEN_tab1",
         {"ON-BEN",
          {{"fld_OEPTC_apply", "Line 61020"}, {"fld_NOEC_apply", "Line 61040"},
           {"fld_bNorthernON", "ON-BEN check to confirm that you were resident in Northern Ontario..."}}}},
        {"TaxForm_ON_BEN_tab2",
         {"ON-BEN",
          {{"fld_addr_1", "ON-BEN row 1 address"}, {"fld_month_2", "ON-BEN row 2 months"},
           {"fld_isPropTax_3", "ON-BEN row 3 property tax? No means rent"},
           {"fld_landlord_4", "ON-BEN row 4 name of landlord OR Name of municipality"},
           {"fld_AddrF6108", "ON-BEN enter the address of your spouse or common-law partner"},
           {"fld_6110", "Line 61100"}}}},
    };
    return pages;
}

}  // namespace

TEST_P(PageContract, LinesAreNamedAsThePagePrintsThem) {
    const PageCase& row = GetParam();
    const auto found = namedLines().find(row.className);
    ASSERT_NE(found, namedLines().end()) << "no named lines for " << row.className;
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->associate();
    const QString formName = QString::fromLatin1(found->second.form);
    page->setFormName(formName);
    for (const NamedLine& line : found->second.lines) {
        SCOPED_TRACE(line.widget);
        const CField* field = page->fieldOf(page->findChild<QObject*>(QString::fromLatin1(line.widget)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(page->lineNameOf(*field).toStdString(), line.name);
    }

    // Every input: by its return line code, or by its form and a line the page shows.
    std::vector<const CField*> inputs;
    const auto collect = [&](const auto& registry) {
        for (const auto& entry : registry)
            inputs.push_back(entry.second);
    };
    collect(page->inputFloatFields);
    collect(page->inputStringFields);
    collect(page->boolFields);
    collect(page->radioFields);
    collect(page->dateFields);
    static const QRegularExpression lineCode(QStringLiteral("^Line \\d{5}$"));
    for (const CField* field : inputs) {
        const QString name = page->lineNameOf(*field);
        SCOPED_TRACE(field->m_name.toStdString() + ": " + name.toStdString());
        EXPECT_FALSE(name.contains(QStringLiteral("fld_")));
        EXPECT_TRUE(lineCode.match(name).hasMatch() || (name.startsWith(formName + QLatin1Char(' ')) && name.size() > formName.size() + 1));
    }
}
