/*
 * Declares the manager whose form pointers link its calls: CreateFormData sets them when
 * attaching, and the passes, checks and estimates then work on those forms. Form ON428 must be
 * attached before CalcProvTax and Form ON-BEN before CalcBenefitEstimates, which use them without
 * a null test. Checks on a couple read the other return through its manager's GetProvFlag and
 * GetProvAmount, by field code.
 */
#pragma once
// The Ontario provincial tax manager: the host's handle on the module. It creates the
// Ontario form models by form id, keeps the return's current form of each kind, fills
// the Ontario brackets and drives the Ontario passes against the federal return.
#include "engine/Export.h"

#include "engine/CWizData_Ontario.h"

#include <corvale/CProvincialTaxManager.h>

class TaxData_ON_Tax;
class TaxData_ON428_A;
class TaxData_ON_Credit;
class TaxData_ON479_A;
class TaxData_ON_BEN;
class TaxData_ON_Sch2;
class TaxData_ON_Sch11;
class TaxData_ON_Sch12;
class CTaxData_T1219ON;
class CTaxData_T1221;

// C linkage keeps the name unmangled for lookup in the loaded module. Each call returns a new
// manager.
extern "C" ONTARIO_EXPORT CProvincialTaxManager* GetTaxManager();

class COntarioTaxManager : public CProvincialTaxManager {
public:
    COntarioTaxManager();
    ~COntarioTaxManager() override;

    ENUMTYPE_PROVINCE GetProvince() override;
    void InitProvFormData(TaxData_T1New* pReturn, TaxData_Sch5* pSch5) override;
    void ReservedHook(void* first, void* second) override;
    // Returns null for an unknown id. Attaching replaces the current pointer without destroying
    // the form it held.
    CTaxData_Form* CreateFormData(int formId, bool attach) override;
    // The form must not be null, as its own id selects the kind. Pass detach when deleting the
    // current form, or the member keeps pointing at a destroyed model. Returns 0 for an unknown
    // kind.
    int DeleteFormData(CTaxData_Form* form, bool detach) override;
    int ReservedQueryA(void* first, void* second, void* third) override;
    int GetCounterpartFormId(int formId) override;
    CWizData_Ontario* CreateWizData() override;
    int DeleteWizData() override;
    int ReservedQueryB(void* first) override;
    void CopyWizDataToForms() override;
    void CopyFormsToWizData() override;
    // Each level carries the tax accumulated below it: at 90287 that is 2279.67 + (90287 - 45142)
    // * 0.0915 = 6410.44. A changed threshold or rate therefore changes the later sums too.
    void InitTaxBrackets() override;
    void CalcProvCredits(TaxData_T1New* pReturn, void* a, void* b, void* c) override;
    void SyncDisabilityClaim(bool skip, int formId, CTaxData_Form* form) override;
    void PrepareProvTax(TaxData_T1New* pReturn, TaxData_Sch2* pSch2, void* ignored, TaxData_Dividend* pDividend,
                        TaxData_Sch5* pSch5, TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void* a, void* b, void* c,
                        void* d) override;
    // Adds the net Ontario tax to the return's provincial total instead of assigning it, so a
    // second call on the same total counts it twice. T2203, T1206 and T691 may be null; without
    // T2203 the Ontario share is 100 percent.
    void CalcProvTax(TaxData_T1New* pReturn, TaxData_T2203* pT2203, void* a, void* b, void* c,
                     TaxData_T1206New* pT1206, std::list<TaxData_T2209_2036*>& foreignCreditForms,
                     TaxData_T691* pT691, void* d, void* e) override;
    void CalcBenefitEstimates(void* ignored, TaxData_T1New* pReturn, BenefitEstimateRecord* pEstimates) override;
    void SyncSpouseIncomes(CProvincialTaxManager* spouse) override;
    void ImportSpouseAmountsForS2(CProvincialTaxManager* spouse) override;
    void ImportSpouseOEPTCFlag(CProvincialTaxManager* spouse) override;
    int ReservedQueryC() override;
    int GetProvAmount(int code, double* value) override;
    int GetProvFlag(int code, int* value) override;
    int SetProvAmount(int code, double value) override;
    // Returns the number of messages appended. The federal schedules may be null.
    int CheckFormConsistency(std::list<CString>& messages, TaxData_T1New* pReturn, TaxData_Sch2* pSch2,
                             void* ignored, TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void* a,
                             void* b) override;
    int CheckCoupleConsistency(std::list<CString>& messages, CProvincialTaxManager* spouse) override;
    int WarnOEPTCNotClaimed(TaxData_T1New* pReturn, void* ignored, std::list<CString>& messages) override;
    void FillProvSummary(ProvSummaryRecord* pSummary, void* a, void* b, void* c) override;
    bool HasProvTaxPayable() override;

    // The return's current form of each kind (not owned), and the interview data (owned
    // from CreateWizData to DeleteWizData).
    TaxData_ON_Tax* m_pON428 = nullptr;
    TaxData_ON428_A* m_pON428A = nullptr;
    TaxData_ON_Credit* m_pON479 = nullptr;
    TaxData_ON479_A* m_pON479A = nullptr;
    TaxData_ON_BEN* m_pONBEN = nullptr;
    // May be null: the transfer from the spouse is then 0.
    TaxData_ON_Sch2* m_pONSch2 = nullptr;
    TaxData_ON_Sch11* m_pONSch11 = nullptr;
    TaxData_ON_Sch12* m_pONSch12 = nullptr;
    CTaxData_T1219ON* m_pT1219ON = nullptr;
    CTaxData_T1221* m_pT1221 = nullptr;
    CWizData_Ontario* m_pWizData = nullptr;
};
