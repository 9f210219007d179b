#pragma once
// The federal T1 return as the provincial modules see it: flags, ages, day counts,
// line amounts, spouse data and the totals a provincial module adds to. Every value is
// a public, settable member so a host or a test can state a return in a few lines.
#include <brennick/CTaxData_Form.h>
#include <corvale/Record.h>

class TaxData_T1New : public CTaxData_Form, public CSettableRecord {
    Q_OBJECT
public:
    TaxData_T1New();

    void visitMembers(RecordVisitor& visitor) override;

    int GetAge() const { return m_nAge; }
    bool HasSpouse() const { return m_bHasSpouse; }
    bool IsDeceasedForEfileReporting() const { return m_bDeceasedForEfile; }

    // Age at the end of the tax year.
    int m_nAge = 40;
    bool m_bHasSpouse = false;
    bool m_bDeceasedForEfile = false;
    // Taxable income, line 26000.
    double m_dLine26000 = 0.0;
    // Net income, line 23600.
    double m_dLine23600 = 0.0;
    // Provincial tax total (line 42800) and provincial credits total (line 47900), added to.
    double m_dProvincialTax = 0.0;
    double m_dProvincialCredits = 0.0;
};
