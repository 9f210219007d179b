// libFuzzer target: a return file's bytes read as the host reads them and, when accepted,
// the full road through the module. Every return line must read back as XML, every amount
// of every attached form must be a finite number, the JSON report must read back with the
// host's strict reader and unchanged with Qt's, and a recalculation must give what the
// recalculation before it gave. Any fault aborts, and libFuzzer keeps the input.
#include <host/InputError.h>
#include <host/ModuleLoader.h>
#include <host/Report.h>
#include <host/ReturnInput.h>
#include <host/Road.h>
#include <host/StrictJson.h>

#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what, const QString& detail) {
    std::fprintf(stderr, "ontario fuzz: %s: %s\n", what, detail.left(2000).toUtf8().constData());
    std::abort();
}

GetTaxManagerFn factory() {
    static GetTaxManagerFn loaded = host::loadTaxManagerFactory(host::modulePath());
    return loaded;
}

std::vector<host::Filer*> filersOf(host::Household& household) {
    std::vector<host::Filer*> filers{&household.filer()};
    if (household.spouse())
        filers.push_back(household.spouse());
    return filers;
}

// Every return line a form wrote reads back as one well-formed line, as many as counted.
void checkReturnLines(host::Filer& filer) {
    int lines = 0;
    for (const host::AttachedForm& attached : filer.forms()) {
        for (const host::ReturnLine& line : host::readReturnLines(attached.key, attached.returnLines)) {
            if (!line.problem.isEmpty())
                fault("a return line is not well-formed XML", line.problem + ": " + QString::fromUtf8(line.text));
            ++lines;
        }
    }
    if (lines != filer.lineCount)
        fault("the return lines written differ from the count", QString("%1 for %2").arg(lines).arg(filer.lineCount));
}

void checkAmountsAreFinite(host::Filer& filer) {
    for (const host::AttachedForm& attached : filer.forms())
        for (const CField* field : attached.form->m_fieldList)
            if (const auto* amount = dynamic_cast<const CFloatField*>(field))
                if (!std::isfinite(amount->m_value))
                    fault("an amount is not a finite number", QString(attached.key) + " " + field->m_name);
}

// The report as JSON text, read back by the strict reader and by Qt's, unchanged.
QByteArray checkedReport(host::Household& household) {
    const QJsonObject report = host::jsonReport(household);
    const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Compact);
    try {
        host::parseDocument(text);
    } catch (const host::InputError& error) {
        fault("the JSON report does not read back", QString::fromUtf8(error.what()));
    }
    if (QJsonDocument::fromJson(text).object() != report)
        fault("the JSON report reads back changed", QString::fromUtf8(text));
    return text;
}

QByteArray checkedCalculation(host::Household& household) {
    household.calculate();
    for (host::Filer* filer : filersOf(household)) {
        checkReturnLines(*filer);
        checkAmountsAreFinite(*filer);
    }
    return checkedReport(household);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    try {
        host::ReturnInput input = host::readReturnText(text);
        host::Household household(factory(), input);
        // Schedule ON(S11) line 8 takes the adoption amount that the calculation before
        // left on ON428, so a first calculation may differ from the next; from the second
        // on, a recalculation of the same return gives the same report.
        checkedCalculation(household);
        const QByteArray second = checkedCalculation(household);
        const QByteArray third = checkedCalculation(household);
        if (third != second)
            fault("a recalculation differs from the one before", QString::fromUtf8(second + "\n" + third));
    } catch (const host::InputError&) {
        // A file the host refuses, with one error: nothing is computed.
    }
    return 0;
}
