/*
 * Builds the rows of the Ontario health premium table and the bindings of its twenty amounts,
 * which ON428 page 4 and the health premium page share. The rows name the edits and the bindings
 * tie the same names to model fields, so the two lists have to change together. No premium is
 * worked out here: band limits and rates are label text, and the amounts are calculated fields.
 * The texts stay untranslated in the rows and are marked for translation under both page classes.
 */
#include "pages/on428/HealthPremiumTable.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace page;

namespace on428 {

namespace {

// ON428 page 4 and the health premium page both show the table, and each looks its texts
// up under its own class name, so the catalogue needs every text under both. The rows mark
// them for page 4 (T, in the context of its class); the list below marks them again for
// the health premium page.
struct Page4Tables {
    // The macro gives the struct a tr() in the named context, and the translation tool files the
    // texts marked in its members under that context. It leaves the access private, so the public:
    // below is needed.
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab4)

public:
    static std::vector<Row> rows(const char* incomePrompt);
};

struct PremiumPageTexts {
    Q_DECLARE_TR_FUNCTIONS(TaxForm_ON_Tax_tab5)

public:
    // The array is there for the translation tool to find and no code reads it, hence
    // maybe_unused.
    [[maybe_unused]] static const char* const marks[];
};

}  // namespace

// Expands to the bare literal, so nothing is translated at this point. It is defined after the
// includes because T is a common template parameter name in headers.
#define T(text) QT_TR_NOOP(text)

std::vector<Row> healthPremiumRows(const char* incomePrompt) { return Page4Tables::rows(incomePrompt); }

// The prompt goes into row 3 without a T, so the page that passes it has to mark it under its own
// class.
std::vector<Row> Page4Tables::rows(const char* incomePrompt) {
    // In a phase-in row c7 holds the income, c9 the part above the band's start, c11 that part
    // times the rate and c13 the premium. An income of 37,000 reads 37,000 - 36,000 = 1,000, X 6%
    // = 60, + 300 = 360. Row 8 has no c11 amount because its band starts from a premium of $0:
    // 23,000 gives 3,000 X 6% = 180.
    return {
        {2, {heading(12, c(1, 13), T("Ontario Health Premium")).alignment(Qt::AlignCenter)}},
        {3, {under(c(1, 12), incomePrompt), calc(c(13), "fld_inc_260")}},
        {4, {blank()}},
        {5, {label(c(1, 12), T("not more than $20,000")), label(c(13), T("$0"))}},
        {6, {blank()}},
        {7, {label(c(1, 13), T("more than $20,000, but not more than $25,000"))}},
        {8, {calc(c(7), "fld_inc200_250"), under(c(8), T(" - $20,000 =")), calc(c(9), "fld_inc200_250_1"), under(c(10), T(" X 6% =")),
             calc(c(13), "fld_inc200_250_hp")}},
        {9, {blank()}},
        {10, {label(c(1, 12), T("more than $25,000, but not more than $36,000")), label(c(13), T("$300"))}},
        {11, {blank()}},
        {12, {label(c(1, 13), T("more than $36,000, but not more than $38,500"))}},
        {13, {calc(c(7), "fld_inc360_385"), under(c(8), T("- $36,000 =")), calc(c(9), "fld_inc360_385_1"), under(c(10), T(" X 6% =")),
              calc(c(11), "fld_inc360_385_2"), under(c(12), T(" + $300 =")), calc(c(13), "fld_inc360_385_hp")}},
        {14, {blank()}},
        {15, {label(c(1, 12), T("more than $38,500, but not more than $48,000")), label(c(13), T("$450"))}},
        {16, {blank()}},
        {17, {label(c(1, 13), T("more than $48,000, but not more than $48,600"))}},
        {18, {calc(c(7), "fld_inc480_486"), under(c(8), T("- $48,000 =")), calc(c(9), "fld_inc480_486_1"), under(c(10), T(" X 25% =")),
              calc(c(11), "fld_inc480_486_2"), under(c(12), T(" + $450 =")), calc(c(13), "fld_inc480_486_hp")}},
        {19, {blank()}},
        {20, {label(c(1, 12), T("more than $48,600, but not more than $72,000")), label(c(13), T("$600"))}},
        {21, {blank()}},
        {22, {label(c(1, 13), T("more than $72,000, but not more than $72,600"))}},
        {23, {calc(c(7), "fld_inc720_726"), under(c(8), T("- $72,000 =")), calc(c(9), "fld_inc720_726_1"), under(c(10), T(" X 25% =")),
              calc(c(11), "fld_inc720_726_2"), under(c(12), T(" + $600 =")), calc(c(13), "fld_inc720_726_hp")}},
        {24, {blank()}},
        {25, {label(c(1, 12), T("more than $72,600, but not more than $200,000")), label(c(13), T("$750"))}},
        {26, {blank()}},
        {27, {label(c(1, 13), T("more than $200,000, but not more than $200,600"))}},
        {28, {calc(c(7), "fld_inc2000_2006"), under(c(8), T("- $200,000 =")), calc(c(9), "fld_inc2000_2006_1"), under(c(10), T(" X 25% =")),
              calc(c(11), "fld_inc2000_2006_2"), under(c(12), T(" + $750 =")), calc(c(13), "fld_inc2000_2006_hp")}},
        {29, {blank()}},
        {30, {label(c(1, 12), T("more than $200,600")), label(c(13), T("$900"))}},
        {31, {widthLeft(18), widthText(c(1, 6), 18), widthFixed(c(7, 11), 25, 18), widthFixed(c(12), 40, 18), widthFixed(c(13), 25, 18)}},
        {32, {frame(c(1, 14), "line1"), margin(15)}},
    };
}

// Holds each distinct text of the rows once, except the caller's prompt. A lookup matches the
// source text exactly, so spacing counts: " - $20,000 =" starts with a space and "- $36,000 ="
// does not. A text changed in the rows has to be changed here too.
const char* const PremiumPageTexts::marks[] = {
    T("Ontario Health Premium"), T("not more than $20,000"), T("$0"),
    T("more than $20,000, but not more than $25,000"), T(" - $20,000 ="), T(" X 6% ="),
    T("more than $25,000, but not more than $36,000"), T("$300"),
    T("more than $36,000, but not more than $38,500"), T("- $36,000 ="), T(" + $300 ="),
    T("more than $38,500, but not more than $48,000"), T("$450"),
    T("more than $48,000, but not more than $48,600"), T("- $48,000 ="), T(" X 25% ="), T(" + $450 ="),
    T("more than $48,600, but not more than $72,000"), T("$600"),
    T("more than $72,000, but not more than $72,600"), T("- $72,000 ="), T(" + $600 ="),
    T("more than $72,600, but not more than $200,000"), T("$750"),
    T("more than $200,000, but not more than $200,600"), T("- $200,000 ="), T(" + $750 ="),
    T("more than $200,600"), T("$900"),
};

#undef T

const Bindings& healthPremiumBindings() {
    // The first band has three amounts and the other four have four each, which with the income
    // makes twenty entries.
    static const Bindings table{
        calcAmount("fld_inc_260", "fld_inc_260"),
        calcAmount("fld_inc200_250", "fld_inc200_250"),
        calcAmount("fld_inc200_250_1", "fld_inc200_250_1"),
        calcAmount("fld_inc200_250_hp", "fld_inc200_250_hp"),
        calcAmount("fld_inc360_385", "fld_inc360_385"),
        calcAmount("fld_inc360_385_1", "fld_inc360_385_1"),
        calcAmount("fld_inc360_385_2", "fld_inc360_385_2"),
        calcAmount("fld_inc360_385_hp", "fld_inc360_385_hp"),
        calcAmount("fld_inc480_486", "fld_inc480_486"),
        calcAmount("fld_inc480_486_1", "fld_inc480_486_1"),
        calcAmount("fld_inc480_486_2", "fld_inc480_486_2"),
        calcAmount("fld_inc480_486_hp", "fld_inc480_486_hp"),
        calcAmount("fld_inc720_726", "fld_inc720_726"),
        calcAmount("fld_inc720_726_1", "fld_inc720_726_1"),
        calcAmount("fld_inc720_726_2", "fld_inc720_726_2"),
        calcAmount("fld_inc720_726_hp", "fld_inc720_726_hp"),
        calcAmount("fld_inc2000_2006", "fld_inc2000_2006"),
        calcAmount("fld_inc2000_2006_1", "fld_inc2000_2006_1"),
        calcAmount("fld_inc2000_2006_2", "fld_inc2000_2006_2"),
        calcAmount("fld_inc2000_2006_hp", "fld_inc2000_2006_hp"),
    };
    return table;
}

}  // namespace on428
