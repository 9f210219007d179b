// A return file takes memory in proportion to what a return can hold: a value of the wrong
// kind is refused where it stands without its contents being kept, a list longer than any
// return's at its first item too many; and a file that needs more memory than there is is
// one error line and exit status 1, never an abort.
#include "HostProgramSupport.h"

#include <QFile>

namespace {

using namespace hosttest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// About 16 MB of one item repeated, a "#" in it numbering the items from 0, between a head
// and a tail (2 MB under AddressSanitizer, which reads them far more slowly and cannot limit
// the memory).
QByteArray filled(const QByteArray& head, const QByteArray& item, const QByteArray& tail) {
    const int count = (kAddressSanitizer ? 2 : 16) * 1024 * 1024 / (item.size() + 4);
    QByteArray text = head;
    text.reserve(head.size() + count * (item.size() + 8) + tail.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ", ";
        text += QByteArray(item).replace('#', QByteArray::number(i));
    }
    return text + tail;
}

QString writtenFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("return.json");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(text), text.size());
    return path;
}

// The program, its address space limited to the given megabytes (the program itself takes
// about 80); no limit under AddressSanitizer, whose shadow memory needs far more.
HostRun runWithMemory(int megabytes, const QString& file) {
    const QString limit = kAddressSanitizer ? QString() : QString("ulimit -v %1; ").arg(megabytes * 1024);
    return runHostThroughShell(limit + "exec \"$0\" calc \"$1\"", file);
}

// 16 MB of lists, objects and keys where none belongs, under 240 MB: the program itself and
// ten times the file. Each is refused as a value of the wrong kind, an unknown key, or a list
// or an object too long.
TEST(HostMemory, AValueOfTheWrongKindIsRefusedWithoutItsContentsBeingKept) {
    struct Case {
        QByteArray text;
        const char* error;
    };
    const Case cases[] = {
        {filled(R"({"description": [)", "{}", "]}"), "description: expected a text, got a list"},
        {filled(R"({"federal": [)", "1", "]}"), "federal: expected an object, got a list"},
        {filled(R"({"federal": {"m_dLine26000": [)", "[]", "]}}"),
         "federal.m_dLine26000: expected a number, got a list"},
        {filled(R"({"ontario": {"ON428": {"fld_6098": {"x": [)", "{}", "]}}}}"),
         "ontario.ON428.fld_6098: expected a number, got an object"},
        {filled(R"({"spouse": {"spouse": [)", "{}", "]}}"), "spouse.spouse: unknown key"},
        {filled(R"({"notes": [)", "{}", "]}"), "notes: unknown key"},
        {filled(R"({"dependants": [)", "{}", "]}"),
         "dependants[100000]: more than 100000 dependants, more than any return"},
        {filled(R"({"dependants": [)", R"({"netIncome": 0})", "]}"),
         "dependants[100000]: more than 100000 dependants, more than any return"},
        {filled(R"({"federalForms": {"T2209_2036": [)", "{}", "]}}"),
         "federalForms.T2209_2036[1000]: more than 1000 foreign tax credit forms, more than any return"},
        // Keys no record has, refused at the first; an Ontario form's fields are known only to
        // the module, so its object is limited in size.
        {filled("{", R"("a#": 1)", "}"), "a0: unknown key"},
        {filled(R"({"federal": {)", R"("m_dLine#": 1)", "}}"), "federal.m_dLine0: unknown key"},
        {filled(R"({"spouse": {"federal": {"m_nAge": 1}, )", R"("spouse": {})", "}}"), "spouse.spouse: unknown key"},
        {filled(R"({"dependants": [{)", R"("age#": 1)", "}]}"), "dependants[0].age0: unknown key"},
        {filled(R"({"federalForms": {"T2209_2036": [{}, {)", R"("x#": 1)", "}]}}"),
         "federalForms.T2209_2036[1].x0: unknown key"},
        {filled(R"({"ontario": {"ON428": {)", R"("fld_#": 1)", "}}}"),
         "ontario.ON428.fld_10000: more than 10000 values, more than any form has"},
        {filled(R"({"ontario": {)", R"("ON#": {})", "}}"), "ontario.ON100: more than 100 forms, more than any return"},
        {filled(R"({"federalForms": {)", R"("Sch#": {})", "}}"),
         "federalForms.Sch100: more than 100 forms, more than any return"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(60).toStdString());
        HostRun run = runWithMemory(240, writtenFile(dir, c.text));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.endsWith(QByteArray("return.json: ") + c.error + "\n")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

// A return of a 40 MB description under 110 MB: the text read and the text kept do not
// fit. The program says so in one line and exits with the status of a bad return file.
TEST(HostMemory, RunningOutOfMemoryIsOneErrorLine) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer cannot run in a limited address space";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = writtenFile(dir, R"({"description": ")" + QByteArray(40 * 1024 * 1024, 'x') + "\"}");
    HostRun run = runWithMemory(110, file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ontario-host: " + QFile::encodeName(file) + ": not enough memory for this return\n");
    EXPECT_TRUE(run.out.isEmpty());
}

}  // namespace
