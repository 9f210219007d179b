#pragma once
// Schedule ON(S12), Ontario healthy homes renovation tax credit: up to twenty invoices of
// eligible home renovation expenses, less government assistance, at most 10000, less the
// amounts claimed by other eligible individuals (line 5, carried to line 63105 of ON479).
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>

#include <list>

// The invoice rows of the schedule, 1 to 20, in order.
#define ON_SCH12_INVOICE_ROWS(ROW)                                                                              \
    ROW(1) ROW(2) ROW(3) ROW(4) ROW(5) ROW(6) ROW(7) ROW(8) ROW(9) ROW(10) ROW(11) ROW(12) ROW(13) ROW(14) ROW(15) \
        ROW(16) ROW(17) ROW(18) ROW(19) ROW(20)

// One invoice row: date on the final invoice, supplier or contractor, supplier's GST/HST
// number, description and the amount paid including tax.
#define ON_SCH12_DECLARE_INVOICE_ROW(n)                    \
    CDateField fld_date_##n{0, 0};                         \
    CStringField fld_SupplierName_##n{0, "", 40, 0x10000}; \
    CStringField fld_GSTNumber_##n{0, "", 20, 0x10000};    \
    CStringField fld_Desc_##n{0, "", 80, 0x10000};         \
    CFloatField fld_Amount_##n{0.0, 0};

class TaxData_ON_Sch12 : public CTaxData_Form {
public:
    TaxData_ON_Sch12();

    // Lines 1, 3 and 5 from the invoices; answers 0.
    int Calculate() override;
    // The page of the invoices and lines 1 to 5.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char checkKind, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param) override;

    ON_SCH12_INVOICE_ROWS(ON_SCH12_DECLARE_INVOICE_ROW)

    CFloatField fld_TotalAmount{true, 0.0, 0, true, 0, 0, 0x10000};   // line 1, total eligible expenses
    CFloatField fld_AmtGovAssistant{0.0, 0};                          // line 2, government assistance
    CFloatField fld_3{true, 0.0, 3, true, 0, 0, 0x10000};             // line 3, 0 to 10000
    CFloatField fld_4{0.0, 4};                                        // line 4, claimed by others
    CFloatField fld_RenoExpense{true, 0.0, 0, true, 0, 0, 0x10000};   // line 5, home renovation expenses
    CBoolField fld_6089{60890, 0, 0, 1, 0x101F0};          // box 60890, separate residences (medical)
    CStringField fld_AddrF6089{0, "", 200, 0x101F0};       // the spouse's address after box 60890
    CBoolField fld_AddrSameAsT1{0, 0, 0, 0, 0x101D5};      // expenses relate to the return's address
    CStringField fld_addr{0, "", 128, 0x101D5};            // otherwise, the residence's address

private:
    void calcLine3();
    void calcLine5();
};

#undef ON_SCH12_DECLARE_INVOICE_ROW
