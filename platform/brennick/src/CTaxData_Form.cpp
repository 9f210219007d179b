/*
 * Keeps a form's fields and worksheets as lists of pointers and runs the work common to all forms
 * over them: lookup by name, copying, comparing, and clearing calculated amounts. The lists do not
 * own what they point to, so registered objects must stay alive as long as the form uses them.
 * Copying and comparing pair fields by position, which needs both forms to have registered the
 * same fields in the same order. Many of the other methods are defaults that do nothing or return
 * 0, false or an empty text.
 */
#include <brennick/CTaxData_Form.h>

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formId) : m_nFormId(formId) {}

CTaxData_Form::CTaxData_Form(WizardTag, ENUMTYPE_TAXWIZARD wizardKind) : m_nFormId(0), m_nWizardKind(wizardKind) {}

CTaxData_Form::~CTaxData_Form() = default;

void CTaxData_Form::registerField(CField& field, const char* name) {
    m_fieldList.push_back(&field);
    field.m_name = name;
}

void CTaxData_Form::registerWorksheet(CWSBaseData& worksheet, const char* name) {
    m_worksheetList.push_back(&worksheet);
    worksheet.m_name = name;
}

// Searches in registration order, so the first of two fields with the same name is found; nullptr
// when there is none.
CField* CTaxData_Form::findField(const QString& name) const {
    for (CField* field : m_fieldList)
        if (field->m_name == name)
            return field;
    return nullptr;
}

const std::vector<const CFloatField*>& CTaxData_Form::amountFields() const {
    // The list is cached along with the number of fields it was built from. If it was built from 3
    // fields and a fourth is registered, 3 differs from 4 and it is rebuilt. This relies on fields
    // only being added: a change that kept the count would go unnoticed.
    if (m_amountFieldsOf == m_fieldList.size())
        return m_amountFields;
    m_amountFields.clear();
    for (const CField* field : m_fieldList)
        if (field->kind() == CField::Kind::Float || field->kind() == CField::Kind::Percent)
            m_amountFields.push_back(static_cast<const CFloatField*>(field));
    m_amountFieldsOf = m_fieldList.size();
    return m_amountFields;
}

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>&, QWidget*) { return 0; }

// Copies values into this form's own fields and leaves the pointer lists alone; copying those
// would make this form point at the other's fields. A form with another id or field count is
// ignored silently, so the caller gets no sign that nothing was copied.
CTaxData_Form& CTaxData_Form::operator=(const CTaxData_Form& other) {
    if (this == &other || other.m_nFormId != m_nFormId || other.m_fieldList.size() != m_fieldList.size())
        return *this;
    for (size_t i = 0; i < m_fieldList.size(); ++i)
        m_fieldList[i]->copyValueFrom(*other.m_fieldList[i]);
    return *this;
}

static bool sameValue(const CField& a, const CField& b) {
    // Equal kinds are what make the static casts below valid.
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        // Amounts are compared exactly, without a tolerance: 0.1 + 0.2 and 0.3 count as different.
        return static_cast<const CFloatField&>(a).m_value == static_cast<const CFloatField&>(b).m_value;
    case CField::Kind::Int:
        return static_cast<const CIntField&>(a).m_value == static_cast<const CIntField&>(b).m_value;
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(a).m_value == static_cast<const CBoolField&>(b).m_value;
    case CField::Kind::String:
        return static_cast<const CStringField&>(a).m_value == static_cast<const CStringField&>(b).m_value;
    case CField::Kind::Date:
        return static_cast<const CDateField&>(a).m_value == static_cast<const CDateField&>(b).m_value;
    }
    return false;
}

bool CTaxData_Form::operator!=(const CTaxData_Form& other) const {
    if (other.m_nFormId != m_nFormId || other.m_fieldList.size() != m_fieldList.size())
        return true;
    for (size_t i = 0; i < m_fieldList.size(); ++i)
        if (!sameValue(*m_fieldList[i], *other.m_fieldList[i]))
            return true;
    return false;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }

void CTaxData_Form::ChangeToNewYearData(bool) {
    for (CField* field : m_fieldList)
        if (field->m_bCalculated)
            if (auto* amount = dynamic_cast<CFloatField*>(field))
                amount->m_value = 0.0;
}

void CTaxData_Form::SyncSharedData(CTaxData_Form*) {}
void CTaxData_Form::Serialize(QDataStream&, bool) {}
void CTaxData_Form::SerializeXml(QXmlStreamWriter& writer) {
    SerializeXmlStart(writer);
    SerializeXmlBody(writer);
    SerializeXmlEnd(writer);
}
void CTaxData_Form::SerializeXmlStart(QXmlStreamWriter&) {}
void CTaxData_Form::SerializeXmlBody(QXmlStreamWriter&) {}
void CTaxData_Form::SerializeXmlEnd(QXmlStreamWriter&) {}
int CTaxData_Form::deduceEntity() { return 0; }
CString CTaxData_Form::GetDisplayName() const { return CString(); }
int CTaxData_Form::Calculate() { return 0; }
int CTaxData_Form::Calculate02() { return 0; }
int CTaxData_Form::ReFileCompareFields(const CTaxData_Form*, std::list<CString>&) { return 0; }
void CTaxData_Form::Warning(std::list<CString>&) {}
int CTaxData_Form::Validate(unsigned char, std::list<CString>&) { return 0; }
int CTaxData_Form::ValidateAndCorrect(std::list<CString>&) { return 0; }
void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
// The form's worksheets are given the return's dependants too, so that a worksheet for one
// of them reads what the return states of that dependant.
void CTaxData_Form::SetDepInfo(DependantInfoStruct* depInfo) {
    m_pDepInfo = depInfo;
    // Reaches only the worksheets registered so far; one registered later does not get the pointer
    // until this is called again.
    for (CWSBaseData* worksheet : m_worksheetList)
        worksheet->m_pDepInfo = depInfo;
}
void CTaxData_Form::WriteGlimmerFormXmlFile(QTextStream&) {}
void CTaxData_Form::WriteJavaFile(QTextStream&) {}
void CTaxData_Form::WriteXMLFile(QTextStream&) {}
void CTaxData_Form::FillTestPrintData() {}
void CTaxData_Form::GetXtraPrintFields(std::list<CString>&) {}
void CTaxData_Form::WriteJavaFileDeclaration(QTextStream&) {}
void CTaxData_Form::WriteJavaFileContruction(QTextStream&) {}
void CTaxData_Form::WriteJavaFileImplementation(QTextStream&) {}
