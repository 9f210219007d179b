#pragma once
// Base of every provincial tax manager. The order of the virtual operations below is
// the host's calling contract with a provincial module; do not reorder.
#include <brennick/CString.h>
#include <brennick/CTaxData_Form.h>
#include <brennick/DependantInfoStruct.h>
#include <brennick/Enums.h>
#include <brennick/TaxStairs.h>
#include <corvale/FederalForms.h>

#include <list>

class CProvincialTaxManager {
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    virtual ~CProvincialTaxManager();

    CProvincialTaxManager(const CProvincialTaxManager&) = delete;
    CProvincialTaxManager& operator=(const CProvincialTaxManager&) = delete;

    virtual ENUMTYPE_PROVINCE GetProvince();
    virtual void InitProvFormData(TaxData_T1New* pReturn, TaxData_Sch5* pSch5);
    virtual void ReservedHook(void* first, void* second);
    virtual CTaxData_Form* CreateFormData(int formId, bool attach);
    virtual int DeleteFormData(CTaxData_Form* form, bool detach);
    virtual int ReservedQueryA(void* first, void* second, void* third);
    virtual int GetCounterpartFormId(int formId);
    virtual CTaxData_Form* CreateWizData();
    virtual int DeleteWizData();
    virtual int ReservedQueryB(void* first);
    virtual void CopyWizDataToForms();
    virtual void CopyFormsToWizData();
    virtual void InitTaxBrackets();
    // Spouse's taxable income for Schedule 2: fills spouseTaxableIncome with the spouse's
    // line 26000 (the first argument) and answers line 5 of the provincial Schedule 2: that
    // income, or above the first bracket the spouse's tax on it from m_taxStairs divided by
    // the lowest bracket rate.
    virtual double CalcSpouseTaxIncForS2(double spouseTaxableIncomeIn, double& spouseTaxableIncome);
    virtual int existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5* pSch5, double amount);
    virtual double CalcLoggingCredit(TaxData_T1New* pReturn);
    virtual void CalcProvCredits(TaxData_T1New* pReturn, void* a, void* b, void* c);
    virtual void SyncDisabilityClaim(bool skip, int formId, CTaxData_Form* form);
    virtual void PrepareProvTax(TaxData_T1New* pReturn, TaxData_Sch2* pSch2, void* ignored, TaxData_Dividend* pDividend,
                                TaxData_Sch5* pSch5, TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void* a, void* b,
                                void* c, void* d);
    virtual void CalcProvTax(TaxData_T1New* pReturn, TaxData_T2203* pT2203, void* a, void* b, void* c,
                             TaxData_T1206New* pT1206, std::list<TaxData_T2209_2036*>& foreignCreditForms,
                             TaxData_T691* pT691, void* d, void* e);
    virtual int beforeCalcFormData(int formId, CTaxData_Form* form);
    virtual int afterCalcFormData(int formId, CTaxData_Form* form);
    virtual void CalcBenefitEstimates(void* ignored, TaxData_T1New* pReturn, BenefitEstimateRecord* pEstimates);
    virtual void SyncSpouseIncomes(CProvincialTaxManager* spouse);
    virtual void ImportSpouseAmountsForS2(CProvincialTaxManager* spouse);
    virtual void ImportSpouseOEPTCFlag(CProvincialTaxManager* spouse);
    virtual int ReservedQueryC();
    virtual int GetProvAmount(int code, double* value);
    virtual int GetProvFlag(int code, int* value);
    virtual double getProvAmountClaimed(int code, CString& description);
    virtual int SetProvAmount(int code, double value);
    virtual int CheckFormConsistency(std::list<CString>& messages, TaxData_T1New* pReturn, TaxData_Sch2* pSch2,
                                     void* ignored, TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void* a, void* b);
    virtual int CheckCoupleConsistency(std::list<CString>& messages, CProvincialTaxManager* spouse);
    virtual int WarnOEPTCNotClaimed(TaxData_T1New* pReturn, void* ignored, std::list<CString>& messages);
    virtual void FillProvSummary(ProvSummaryRecord* pSummary, void* a, void* b, void* c);
    virtual int GetIncomeThresholds(std::list<double>& thresholds);
    virtual bool HasProvTaxPayable();

    TaxData_T1New* m_pReturn = nullptr;
    ENUMTYPE_PROVINCE m_nProvince;
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    DependantInfoStruct* m_pDepInfo = nullptr;
};

// Signature of the factory a provincial module exports with C linkage.
extern "C" typedef CProvincialTaxManager* (*GetTaxManagerFn)();
