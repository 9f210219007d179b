// Every command shows settled values: Schedule ON(S11) line 3 takes ON428 line 31 as the
// previous run of the road left it, so the host runs the road until a run changes nothing.
#include "HostProgramSupport.h"
#include "ModuleSupport.h"

#include <host/ReturnInput.h>
#include <host/Road.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace hosttest;

namespace {

// Taxable and net income 30,000, one adopted child with 5,000 of expenses and 25,000 of
// unused Ontario tuition. Settled, ON(S11) line 3 is ON428 line 31: the basic personal
// amount 10,880 and the adoption amount 5,000, 15,880; line 4 is 30,000 - 15,880 = 14,120,
// and the claim (line 5, ON428 line 58560) the lesser of 25,000 and 14,120. A single run
// leaves the adoption amount out of line 3 (10,880) and claims 19,120.
const char kAdoptionAndTuition[] = R"json({
    "federal": {"m_dLine23600": 30000, "m_dLine26000": 30000, "m_wsAdoptionExpense.m_dExpenses1": 5000},
    "ontario": {"ON(S11)": {"fld_1": 25000}}})json";

TEST(HostSettling, TheRoadRunsUntilTheTuitionClaimTakesTheAdoptionAmount) {
    host::ReturnInput input = host::readReturnText(kAdoptionAndTuition);
    host::Household household(moduleFactory(), input);
    const host::Settling& settling = household.calculateSettled();
    // The second run changes line 3, the third changes nothing.
    EXPECT_EQ(settling.runs, 3);
    EXPECT_TRUE(settling.settled);
    CTaxData_Form& s11 = *household.filer().form(FORM_ON_SCH11);
    EXPECT_DOUBLE_EQ(amountField(s11, "fld_8").m_value, 15880.0);
    EXPECT_DOUBLE_EQ(amountField(s11, "fld_10").m_value, 14120.0);
}

TEST(HostSettling, CalcAndNetfileShowTheSettledClaim) {
    QTemporaryDir dir;
    const QString file = writeReturnFile(dir, kAdoptionAndTuition);

    HostRun json = runHost({"calc", "--json", file});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject s11 =
        QJsonDocument::fromJson(json.out).object().value("forms").toObject().value("ON(S11)").toObject();
    EXPECT_EQ(s11.value("fld_8").toDouble(), 15880.0);
    EXPECT_EQ(s11.value("fld_10").toDouble(), 14120.0);

    HostRun text = runHost({"calc", file});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_FALSE(text.out.contains("did not settle"));

    HostRun lines = runHost({"netfile", file});
    ASSERT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    EXPECT_TRUE(lines.out.contains("<comm:FieldCode>58560</comm:FieldCode>\n<comm:FieldValue>14120</comm:FieldValue>"))
        << lines.out.toStdString();
}

}  // namespace
