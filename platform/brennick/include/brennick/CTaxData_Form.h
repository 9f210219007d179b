#pragma once
// Base of every form data model. It holds the form's field list (named fields in
// declaration order), its worksheet list, the return's year-end province, the form id,
// the form-state flag and the return's dependants, and declares the virtual operations
// the host and the framework call on a form.
#include <brennick/CField.h>
#include <brennick/CString.h>
#include <brennick/CWSBaseData.h>
#include <brennick/DependantInfoStruct.h>
#include <brennick/Enums.h>
#include <brennick/Netfile.h>

#include <QObject>
#include <list>
#include <vector>

class BaseTaxPage;
class QWidget;
class QDataStream;
class QXmlStreamWriter;
class QTextStream;

class CTaxData_Form : public QObject {
    Q_OBJECT
public:
    explicit CTaxData_Form(ENUMTYPE_FORM formId);
    // Interview data of the given kind.
    struct WizardTag {};
    CTaxData_Form(WizardTag, ENUMTYPE_TAXWIZARD wizardKind);
    ~CTaxData_Form() override;

    CTaxData_Form(const CTaxData_Form&) = delete;

    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);
    // Copies the field values of a form of the same id, field by field in list order.
    virtual CTaxData_Form& operator=(const CTaxData_Form& other);
    // True when a field value differs from the other form's (forms of another id always differ).
    virtual bool operator!=(const CTaxData_Form& other) const;
    virtual bool ShouldBeImported(unsigned char importKind, ENUMTYPE_PROVINCE province);
    // Turns this year's data into next year's: calculated amounts are cleared.
    virtual void ChangeToNewYearData(bool flag);
    virtual void SyncSharedData(CTaxData_Form* other);
    virtual int defaultQuery() { return 0; }
    virtual void Serialize(QDataStream& stream, bool storing);
    virtual void SerializeXml(QXmlStreamWriter& writer);
    virtual void SerializeXmlStart(QXmlStreamWriter& writer);
    virtual void SerializeXmlBody(QXmlStreamWriter& writer);
    virtual void SerializeXmlEnd(QXmlStreamWriter& writer);
    virtual int deduceEntity();
    virtual CString GetDisplayName() const;
    virtual int Calculate();
    virtual int Calculate02();
    virtual int ReFileCompareFields(const CTaxData_Form* previous, std::list<CString>& changes);
    virtual void Warning(std::list<CString>& messages);
    virtual int Validate(unsigned char checkKind, std::list<CString>& messages);
    virtual int ValidateAndCorrect(std::list<CString>& messages);
    virtual void WriteNetfile(unsigned char fileKind, NetfileGenObjParamStru& param);
    virtual void SetDepInfo(DependantInfoStruct* depInfo);
    virtual void WriteGlimmerFormXmlFile(QTextStream& out);
    virtual void WriteJavaFile(QTextStream& out);
    virtual void WriteXMLFile(QTextStream& out);
    virtual void FillTestPrintData();
    virtual void GetXtraPrintFields(std::list<CString>& names);
    virtual void WriteJavaFileDeclaration(QTextStream& out);
    virtual void WriteJavaFileContruction(QTextStream& out);
    virtual void WriteJavaFileImplementation(QTextStream& out);

    ENUMTYPE_PROVINCE getMainTaxProvince() const { return m_nMainTaxProvince; }
    bool isCoupledReturn() const { return m_bCoupledReturn; }
    ENUMTYPE_FORM formId() const { return m_nFormId; }
    // Field of the field list by registered name, or null.
    CField* findField(const QString& name) const;
    // The amount fields (amounts and percentages) of the field list, in list order. Listed
    // once and listed again after a field joins the list, so that a check walking every
    // amount on each calculation asks no field its kind.
    const std::vector<const CFloatField*>& amountFields() const;

    std::vector<CField*> m_fieldList;
    std::list<CWSBaseData*> m_worksheetList;
    ENUMTYPE_PROVINCE m_nYearEndProvince = PROV_ON;
    ENUMTYPE_PROVINCE m_nMainTaxProvince = PROV_ON;
    bool m_bCoupledReturn = false;
    ENUMTYPE_FORM m_nFormId;
    ENUMTYPE_TAXWIZARD m_nWizardKind = 0;
    int m_nFormState = 0;
    DependantInfoStruct* m_pDepInfo = nullptr;

protected:
    // Appends a named field at the end of the field list, then names it.
    void registerField(CField& field, const char* name);
    // Appends a named worksheet at the end of the worksheet list, then names it.
    void registerWorksheet(CWSBaseData& worksheet, const char* name);

private:
    mutable std::vector<const CFloatField*> m_amountFields;
    // The length of the field list they were listed from: fields only ever join the list,
    // so a longer list is one to list again.
    mutable size_t m_amountFieldsOf = 0;
};

// Provincial tax form (Form 428 of a province).
class CProvinceTaxData_Form : public CTaxData_Form {
    Q_OBJECT
public:
    explicit CProvinceTaxData_Form(ENUMTYPE_FORM formId) : CTaxData_Form(formId) {}
};
