#include "ReturnInput.h"

#include "JsonValues.h"
#include "OntarioForms.h"

#include <corvale/FederalReturn.h>

#include <QFile>

#include <cerrno>
#include <iterator>
#include <set>
#include <string>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

// Defined here, after FederalReturn.h, because deleting through unique_ptr needs the complete form
// types. A move leaves the forms where they are on the heap, so the plain pointers in
// foreignTaxCreditList stay valid.
FederalForms::FederalForms() = default;
FederalForms::~FederalForms() = default;
FederalForms::FederalForms(FederalForms&&) noexcept = default;
FederalForms& FederalForms::operator=(FederalForms&&) noexcept = default;

// The pointers are borrowed: the forms still belong to this object. Absent forms are left out, so
// callers need no null check.
std::vector<CSettableRecord*> FederalForms::all() const {
    std::vector<CSettableRecord*> forms;
    for (CSettableRecord* form : std::initializer_list<CSettableRecord*>{
             sch5.get(), sch2.get(), sch9.get(), sch11.get(), dividend.get(), t2203.get(), t691.get(), t1206.get()})
        if (form)
            forms.push_back(form);
    for (const auto& form : foreignTaxCredits)
        forms.push_back(form.get());
    return forms;
}

ReturnInput::ReturnInput() = default;
ReturnInput::~ReturnInput() { releaseJson(ontario); }
ReturnInput::ReturnInput(ReturnInput&&) noexcept = default;
ReturnInput& ReturnInput::operator=(ReturnInput&&) noexcept = default;

namespace {

ENUMTYPE_PROVINCE readProvince(const Json& value, const QString& path) {
    int code = readWholeNumber(value, path);
    // PROV_COUNT is one past the last code, so it is refused itself.
    if (code < PROV_NONE || code >= PROV_COUNT)
        throw InputError(path, QString("province code %1 is not one of 0 to %2").arg(code).arg(PROV_COUNT - 1));
    return code;
}

// One value of a dependant: name, birth date, whether they qualify, whether they are
// impaired, net income. Read without a key path, which readDependants gives an error.
void readDependantValue(DependantRecord& record, const std::string& key, const Json& value) {
    const QString noPath;
    if (key == "name")
        record.name = readText(value, noPath);
    else if (key == "birthDate")
        record.birthDate = readDate(value, noPath);
    else if (key == "qualifying")
        record.qualifying = readBox(value, noPath);
    else if (key == "impaired")
        record.impaired = readBox(value, noPath);
    else if (key == "netIncome") {
        record.netIncome = readAmount(value, noPath);
        record.hasNetIncome = true;
    }
    else
        throw InputError(noPath, "unknown key");
}

void readDependants(DependantInfoStruct& dependants, const Json& value, const QString& path) {
    if (!value.is_array())
        throw InputError(path, "expected a list of dependants");
    // Positions count from 0, so an error in the second dependant is reported under index 1.
    dependants.records.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& object = value[i];
        // The path is built by a function handed to withKeyPath, not up front for each value.
        auto objectPath = [&] { return indexPath(path, static_cast<int>(i)); };
        // Called only for its check that the entry is an object, before its keys are walked.
        withKeyPath([&] { readObject(object, QString()); }, objectPath);
        DependantRecord record;
        for (auto it = object.begin(); it != object.end(); ++it)
            withKeyPath([&] { readDependantValue(record, it.key(), it.value()); },
                        [&] { return childPath(objectPath(), keyText(it.key())); });
        // Added only after all its keys were read, so a dependant with a bad value does not enter
        // the list.
        dependants.records.push_back(std::move(record));
    }
}

template <typename Form>
void readForm(std::unique_ptr<Form>& slot, const Json& value, const QString& path) {
    // The slot is filled only when the whole form has been read. A filled slot also has meaning
    // later: Filer takes a non-null Schedule 2 or 11 as a reason to attach its Ontario
    // counterpart.
    auto form = std::make_unique<Form>();
    readRecord(*form, value, path);
    slot = std::move(form);
}

void readForeignTaxCredits(FederalForms& forms, const Json& value, const QString& path) {
    if (!value.is_array())
        throw InputError(path, "expected a list of foreign tax credit forms");
    for (size_t i = 0; i < value.size(); ++i) {
        std::unique_ptr<TaxData_T2209_2036> form;
        readForm(form, value[i], indexPath(path, static_cast<int>(i)));
        // The plain pointer must be taken before the move on the next line, which leaves form
        // null. Both containers then name the same forms in the same order, with the vector as
        // owner.
        forms.foreignTaxCreditList.push_back(form.get());
        forms.foreignTaxCredits.push_back(std::move(form));
    }
}

void readFederalForms(FederalForms& forms, const Json& value, const QString& path) {
    const Json& object = readObject(value, path);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        QString at = childPath(path, keyText(key));
        if (key == "Sch5")
            readForm(forms.sch5, it.value(), at);
        else if (key == "Sch2")
            readForm(forms.sch2, it.value(), at);
        else if (key == "Sch9")
            readForm(forms.sch9, it.value(), at);
        else if (key == "Sch11")
            readForm(forms.sch11, it.value(), at);
        else if (key == "Dividend")
            readForm(forms.dividend, it.value(), at);
        else if (key == "T2203")
            readForm(forms.t2203, it.value(), at);
        else if (key == "T691")
            readForm(forms.t691, it.value(), at);
        else if (key == "T1206")
            readForm(forms.t1206, it.value(), at);
        else if (key == "T2209_2036")
            readForeignTaxCredits(forms, it.value(), at);
        else
            throw InputError(at, "unknown federal form (known: Sch5, Sch2, Sch9, Sch11, Dividend, T2203, "
                                 "T691, T1206, T2209_2036)");
    }
}

// Only the shape is checked here: form keys and objects of values. Field names and kinds
// are checked against each form's field list when the forms exist.
void checkOntarioShape(const Json& value, const QString& path) {
    const Json& object = readObject(value, path);
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString at = childPath(path, keyText(it.key()));
        if (!ontarioFormByKey(keyText(it.key())))
            throw InputError(at, "unknown Ontario form (known: ON428, ON428-A, ON(S2), ON(S11), T1219-ON, "
                                 "ON479, ON479-A, ON(S12), T1221, ON-BEN)");
        readObject(it.value(), at);
    }
}

// The proration counts, each with its key.
struct ProrationCount {
    const char* name;
    double TaxData_T1New::*days;
    bool isDaysResident;  // derived as the days resident, or else as the days of the year
};
constexpr ProrationCount kProrationCounts[] = {{"m_dProrateDaysBasic", &TaxData_T1New::m_dProrateDaysBasic, true},
                                               {"m_dProrateDaysResult", &TaxData_T1New::m_dProrateDaysResult, true},
                                               {"m_dProrateDaysParam", &TaxData_T1New::m_dProrateDaysParam, false}};

// The days resident in Canada: from the residence dates, or the whole year of a full-year
// resident.
double daysResident(const TaxData_T1New& federal, double daysInYear) {
    const bool partYear = !federal.m_dateOfEntry.isEmpty() || !federal.m_dateOfDeparture.isEmpty();
    return partYear ? federal.GetDaysResident() : daysInYear;
}

// A return that states the days of the year has the counts it does not state derived from
// them, as the record derives them from the 365 days of 2021: the parameters' count is the
// days of the year, the basic and computed amounts' counts the days resident.
void deriveDayCounts(TaxData_T1New& federal, const Json& object) {
    if (!object.contains("m_dDaysInYear"))
        return;
    const double daysInYear = federal.m_dDaysInYear;
    for (const ProrationCount& count : kProrationCounts)
        if (!object.contains(count.name))
            federal.*count.days = count.isDaysResident ? daysResident(federal, daysInYear) : daysInYear;
}

// A part-year return's day counts: the days of the year are 1 to 366, and each proration
// count is 0 to the days of the year. Outside these a proration divides by nothing or
// gives a negative personal amount, or more than the whole amount. A count the file states
// is refused at its key. A derived count is beyond the days of the year only when the file
// states fewer days of the year than the days resident its dates give: refused at the days
// of the year.
void checkDayCounts(const TaxData_T1New& federal, const Json& object, const QString& path) {
    const double daysInYear = federal.m_dDaysInYear;
    if (!(daysInYear >= 1.0 && daysInYear <= 366.0))
        throw InputError(childPath(path, "m_dDaysInYear"),
                         QString("%1 days in the year is outside 1 to 366").arg(daysInYear));
    for (const ProrationCount& count : kProrationCounts) {
        const double days = federal.*count.days;
        if (days >= 0.0 && days <= daysInYear)
            continue;
        if (!object.contains(count.name))
            throw InputError(childPath(path, "m_dDaysInYear"),
                             QString("%1 days in the year are fewer than the %2 days resident")
                                 .arg(daysInYear)
                                 .arg(days));
        throw InputError(childPath(path, count.name),
                         QString("%1 days is outside 0 to the %2 days of the year").arg(days).arg(daysInYear));
    }
}

void readFederal(TaxData_T1New& federal, const Json& value, const QString& path) {
    readRecord(federal, value, path);
    deriveDayCounts(federal, value);
    checkDayCounts(federal, value, path);
}

}  // namespace

ReturnInput readReturn(Json& object, const QString& path) {
    ReturnInput input;
    input.path = path;
    input.federal = std::make_unique<TaxData_T1New>();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        QString at = childPath(path, keyText(key));
        if (key == "description")
            readText(it.value(), at);
        else if (key == "yearEndProvince")
            input.yearEndProvince = readProvince(it.value(), at);
        else if (key == "mainTaxProvince")
            input.mainTaxProvince = readProvince(it.value(), at);
        else if (key == "federal")
            readFederal(*input.federal, it.value(), at);
        else if (key == "dependants")
            readDependants(input.dependants, it.value(), at);
        else if (key == "federalForms")
            readFederalForms(input.forms, it.value(), at);
        else if (key == "ontario") {
            checkOntarioShape(it.value(), at);
            input.ontario = std::move(it.value());
        } else if (key == "spouse" && path.isEmpty()) {
            readObject(it.value(), at);
            input.spouse = std::make_unique<ReturnInput>(readReturn(it.value(), at));
        } else {
            throw InputError(at, "unknown key");
        }
    }
    return input;
}

namespace {

// The names of a record's members, as it visits them.
class MemberNames : public RecordVisitor {
public:
    void amount(const char* name, double&) override { names.insert(name); }
    void integer(const char* name, int&) override { names.insert(name); }
    void flag(const char* name, bool&) override { names.insert(name); }
    void text(const char* name, CString&) override { names.insert(name); }

    std::set<std::string> names;
};

// A record of the federal return: an object of numbers, texts and flags under its members'
// names only.
template <typename Record>
JsonShape recordShape() {
    Record record;
    MemberNames members;
    record.visitMembers(members);
    JsonShape shape;
    shape.knownKeys = std::move(members.names);
    return shape;
}

// Where a return file holds objects and lists, and under which keys. A record the host
// knows (the federal return and forms, a dependant) takes its members' names only; an
// Ontario form's fields are known once the module has made the form, so a form's object is
// only limited in size. The limits are far beyond any return's and keep what a file can
// make the reader hold in proportion to the file.
struct ReturnShapes {
    static constexpr int kMostForms = 100;
    static constexpr int kMostFieldsOfAForm = 10000;

    ReturnShapes() {
        dependant.knownKeys = {std::begin(kDependantKeys), std::end(kDependantKeys)};
        dependants = {true, {}, &dependant, kMostDependants, "more than %1 dependants, more than any return", {}};
        foreignTaxCredits = {true, {}, &foreignTaxCredit, kMostForeignTaxCreditForms,
                             "more than %1 foreign tax credit forms, more than any return", {}};
        federalForms = {false,
                        {{"Sch5", &sch5}, {"Sch2", &sch2}, {"Sch9", &sch9}, {"Sch11", &sch11}, {"Dividend", &dividend},
                         {"T2203", &t2203}, {"T691", &t691}, {"T1206", &t1206}, {"T2209_2036", &foreignTaxCredits}},
                        nullptr, kMostForms, "more than %1 forms, more than any return", {}};
        ontarioForm = {false, {}, nullptr, kMostFieldsOfAForm, "more than %1 values, more than any form has", {}};
        ontario = {false, {}, &ontarioForm, kMostForms, "more than %1 forms, more than any return", {}};
        spouse.members = {{"federal", &federal}, {"dependants", &dependants}, {"federalForms", &federalForms},
                          {"ontario", &ontario}};
        spouse.knownKeys = {std::begin(kReturnKeys), std::end(kReturnKeys)};
        spouse.knownKeys.erase("spouse");  // a spouse has no spouse of their own
        filer = spouse;
        filer.members.push_back({"spouse", &spouse});
        filer.knownKeys.insert("spouse");
    }

    JsonShape federal = recordShape<TaxData_T1New>();
    JsonShape sch5 = recordShape<TaxData_Sch5>();
    JsonShape sch2 = recordShape<TaxData_Sch2>();
    JsonShape sch9 = recordShape<TaxData_Sch9>();
    JsonShape sch11 = recordShape<TaxData_Sch11>();
    JsonShape dividend = recordShape<TaxData_Dividend>();
    JsonShape t2203 = recordShape<TaxData_T2203>();
    JsonShape t691 = recordShape<TaxData_T691>();
    JsonShape t1206 = recordShape<TaxData_T1206New>();
    JsonShape foreignTaxCredit = recordShape<TaxData_T2209_2036>();
    JsonShape foreignTaxCredits, dependant, dependants, federalForms, ontarioForm, ontario, spouse, filer;
};

const JsonShape& returnShape() {
    static const ReturnShapes shapes;
    return shapes.filer;
}

}  // namespace

ReturnInput readReturnText(const QByteArray& text) {
    Json document = parseDocument(text, &returnShape());
    struct Releaser {
        Json& document;
        ~Releaser() { releaseJson(document); }
    } releaser{document};
    return readReturn(document);
}

namespace {

// Reads a whole file by its name as bytes, refusing one larger than kLargestReturnFile: a
// regular file by its size before anything is read, anything else (a device, a pipe) once
// it has given one byte more.
InputError unreadable() {
    // Uses errno as it stands, so call it directly after the failure. In a throw, the message is
    // built before Closer runs, so close cannot change the reason. The key path is empty because
    // no key is at fault.
    return InputError(QString(), QString("cannot read the file: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
}

// The figure in the text is written out by hand and must change together with kLargestReturnFile.
InputError tooLarge() { return InputError(QString(), "the file is larger than 64 MB, more than any return"); }

QByteArray readFileText(const QByteArray& fileName) {
    const int fd = ::open(fileName.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw unreadable();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw unreadable();
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        throw unreadable();
    }
    if (S_ISREG(status.st_mode) && status.st_size > kLargestReturnFile)
        throw tooLarge();

    // A regular file's text in one block of its size, never the twice as much a growing
    // block may take.
    QByteArray text;
    if (S_ISREG(status.st_mode))
        text.reserve(static_cast<int>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw unreadable();
        if (n == 0)
            return text;
        if (text.size() + n > kLargestReturnFile)
            throw tooLarge();
        text.append(buffer, static_cast<int>(n));
    }
}

}  // namespace

ReturnInput readReturnFile(const QByteArray& fileName) { return readReturnText(readFileText(fileName)); }

// encodeName gives a QByteArray, so this calls the overload above and not itself.
ReturnInput readReturnFile(const QString& fileName) { return readReturnFile(QFile::encodeName(fileName)); }

}  // namespace host
