#pragma once
// One return as a return file states it: the federal return, its dependants, the optional
// federal forms, the values of Ontario fields by form and "fld_" name, the provinces, and
// for a couple the spouse's return of the same shape.
#include <brennick/DependantInfoStruct.h>
#include <brennick/Enums.h>
#include <corvale/FederalForms.h>
#include <corvale/Record.h>

#include "StrictJson.h"

#include <QByteArray>
#include <QString>

#include <list>
#include <memory>
#include <vector>

namespace host {

// The federal forms a return may hold besides the T1; each is absent unless the file
// states it.
struct FederalForms {
    FederalForms();
    ~FederalForms();
    FederalForms(FederalForms&&) noexcept;
    FederalForms& operator=(FederalForms&&) noexcept;

    // Every form the return holds, the foreign tax credit forms last.
    std::vector<CSettableRecord*> all() const;

    std::unique_ptr<TaxData_Sch5> sch5;
    std::unique_ptr<TaxData_Sch2> sch2;
    std::unique_ptr<TaxData_Sch9> sch9;
    std::unique_ptr<TaxData_Sch11> sch11;
    std::unique_ptr<TaxData_Dividend> dividend;
    std::unique_ptr<TaxData_T2203> t2203;
    std::unique_ptr<TaxData_T691> t691;
    std::unique_ptr<TaxData_T1206New> t1206;
    std::vector<std::unique_ptr<TaxData_T2209_2036>> foreignTaxCredits;
    // The same foreign tax credit forms, in file order, as the tax completion pass takes them.
    std::list<TaxData_T2209_2036*> foreignTaxCreditList;
};

struct ReturnInput {
    ReturnInput();
    ~ReturnInput();
    ReturnInput(ReturnInput&&) noexcept;
    ReturnInput& operator=(ReturnInput&&) noexcept;

    std::unique_ptr<TaxData_T1New> federal;
    DependantInfoStruct dependants;
    FederalForms forms;
    // Ontario field values by form key ("ON428", "ON-BEN", ...) and "fld_" name; checked
    // against the forms' field lists once the forms exist.
    Json ontario = Json::object();
    ENUMTYPE_PROVINCE yearEndProvince = PROV_ON;
    ENUMTYPE_PROVINCE mainTaxProvince = PROV_ON;
    // Key path of this return in its file: "" for the filer, "spouse" for the spouse.
    QString path;
    std::unique_ptr<ReturnInput> spouse;
};

// The keys of a return file that are the reader's own: a return's, a dependant's, and the
// federal forms'. Members and fields are named by their records and forms.
inline constexpr const char* kReturnKeys[] = {"description", "yearEndProvince", "mainTaxProvince", "federal",
                                              "dependants",  "federalForms",    "ontario",         "spouse"};
inline constexpr const char* kDependantKeys[] = {"name", "birthDate", "qualifying", "impaired", "netIncome"};
inline constexpr const char* kFederalFormKeys[] = {"Sch5",  "Sch2", "Sch9",  "Sch11",     "Dividend",
                                                   "T2203", "T691", "T1206", "T2209_2036"};

// A return lists at most this many dependants and foreign tax credit forms, more than any
// return has; a longer list is refused at the first item too many, before it is read.
constexpr int kMostDependants = 100000;
constexpr int kMostForeignTaxCreditForms = 1000;

// Reads a return from an object of a return file, taking the Ontario values out of it
// rather than copying them; throws InputError naming the key path.
ReturnInput readReturn(Json& object, const QString& path = QString());
// A return file is at most 64 MB: a larger one is refused before it is read.
constexpr long long kLargestReturnFile = 64LL * 1024 * 1024;

// Reads a return file named by its bytes, opened as given whatever the locale; throws
// InputError (a missing, unreadable or too large file).
ReturnInput readReturnFile(const QByteArray& fileName);
// The same for a name as text, in the locale's encoding of file names.
ReturnInput readReturnFile(const QString& fileName);
// The same from a file's text.
ReturnInput readReturnText(const QByteArray& text);

}  // namespace host
