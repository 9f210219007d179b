#pragma once
// Estimate of the annual Ontario trillium benefit: the Ontario sales tax credit, the
// Ontario energy and property tax credit (with the senior homeowners' grant taken into
// account) and the Northern Ontario energy credit, from the return's Form ON-BEN.
class TaxData_ON_BEN;
class TaxData_T1New;

class TrilliumBenefitCalc {
public:
    virtual ~TrilliumBenefitCalc() = default;

    void Init(bool hasSpouse, int familySize, TaxData_ON_BEN* benForm, TaxData_T1New* pReturn);

    // The annual benefit: the credits the filer applies for.
    double CalcTotal();
    // Ontario sales tax credit.
    double CalcOSTC();
    // Ontario energy and property tax credit.
    double CalcOEPTC();
    // Northern Ontario energy credit.
    double CalcNOEC();
    // An adult with rent or property tax paid.
    bool HasOccupancyCost();
    // Older than 18, or not alone in the family.
    bool IsOSTCEligible();
    bool IsNorthernResident();

    bool m_bHasSpouse = false;
    int m_nFamilySize = 0;
    TaxData_ON_BEN* m_pBenForm = nullptr;
    TaxData_T1New* m_pReturn = nullptr;

private:
    int age() const;
    double adjustedFamilyIncome() const;
};
