// Which page classes the built module exports. The host reaches a page class only through
// the module's dynamic symbols, so the test reads them from the built shared library, as the
// dynamic linker sees them, and compares each page class with its row of the table: an
// exported class shows every member a host may call (both constructors, the destructor,
// AssociateFormData and the Qt meta-object members, with its vtable and type information);
// a class kept inside the module shows none of its symbols, though it is compiled in.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every defined symbol of the library, demangled: its dynamic symbols only, or its whole
// symbol table (hidden symbols included).
std::set<std::string> definedSymbols(bool dynamicOnly) {
    const std::string command = std::string("\"") + ONTARIO_NM + "\"" + (dynamicOnly ? " -D" : "") +
                                " --defined-only -C \"" + ONTARIO_MODULE_PATH + "\" 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    if (!pipe)
        return names;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // "<address> <type> <name>", the name possibly with blanks of its own.
        const size_t afterAddress = line.find(' ');
        if (afterAddress == std::string::npos || afterAddress + 3 > line.size())
            continue;
        names.insert(line.substr(afterAddress + 3));
    }
    return names;
}

const std::set<std::string>& dynamicSymbols() {
    static const std::set<std::string> names = definedSymbols(true);
    return names;
}

const std::set<std::string>& allSymbols() {
    static const std::set<std::string> names = definedSymbols(false);
    return names;
}

// True when the symbol belongs to the class: a member ("X::...", also inside a thunk's
// name) or its vtable and type information ("... for X").
bool ofClass(const std::string& symbol, const std::string& className) {
    const std::string member = className + "::";
    const std::string data = " for " + className;
    return symbol.compare(0, member.size(), member) == 0 || symbol.find(" " + member) != std::string::npos ||
           (symbol.size() >= data.size() && symbol.compare(symbol.size() - data.size(), data.size(), data) == 0);
}

std::vector<std::string> symbolsOf(const std::set<std::string>& symbols, const std::string& className) {
    std::vector<std::string> found;
    for (const std::string& symbol : symbols)
        if (ofClass(symbol, className))
            found.push_back(symbol);
    return found;
}

// What a host needs of an exported page class.
std::vector<std::string> pageMembers(const std::string& c) {
    return {
        c + "::" + c + "(int, CTaxData_Form*, QWidget*)",
        c + "::" + c + "(char const*, CTaxData_Form*, QWidget*)",
        c + "::~" + c + "()",
        c + "::AssociateFormData()",
        c + "::staticMetaObject",
        c + "::metaObject() const",
        c + "::qt_metacast(char const*)",
        c + "::qt_metacall(QMetaObject::Call, int, void**)",
        c + "::qt_static_metacall(QObject*, QMetaObject::Call, int, void**)",
        "vtable for " + c,
        "typeinfo for " + c,
    };
}

struct PageExport {
    const char* className;
    bool exported;
};

void PrintTo(const PageExport& row, std::ostream* out) {
    *out << row.className << (row.exported ? " exported" : " not exported");
}

class ExportedPages : public ::testing::TestWithParam<PageExport> {
protected:
    void SetUp() override {
        ASSERT_FALSE(dynamicSymbols().empty()) << "no dynamic symbols read with " << ONTARIO_NM << " from "
                                               << ONTARIO_MODULE_PATH;
    }
};

TEST_P(ExportedPages, DynamicSymbolsMatchTheTable) {
    const std::string className = GetParam().className;
    if (GetParam().exported) {
        for (const std::string& member : pageMembers(className))
            EXPECT_EQ(dynamicSymbols().count(member), 1u) << member << " is not exported";
        return;
    }
    // A class kept inside is still in the library's full symbol table (unless it is stripped):
    // a row naming a class the module does not have fails here rather than passing unseen.
    if (!allSymbols().empty()) {
        EXPECT_FALSE(symbolsOf(allSymbols(), className).empty()) << className << " is not compiled into the module";
    }
    for (const std::string& symbol : symbolsOf(dynamicSymbols(), className))
        ADD_FAILURE() << symbol << " is exported";
}

// One row per page class of the module: exported (true) or kept inside (false).
INSTANTIATE_TEST_SUITE_P(Module, ExportedPages,
                         ::testing::Values(PageExport{"TaxForm_ON_Tax_tab1", true},
                                           PageExport{"TaxForm_ON_Tax_tab2", true},
                                           PageExport{"TaxForm_ON_Tax_tab3", true},
                                           PageExport{"TaxForm_ON_Tax_tab4", true},
                                           PageExport{"TaxForm_ON_Tax_tab5", true},
                                           PageExport{"TaxForm_ON_BEN_tab1", true},
                                           PageExport{"TaxForm_ON_BEN_tab2", true},
                                           PageExport{"TaxForm_ON428_A_tab1", false},
                                           PageExport{"TaxForm_ON428_A_tab2", false},
                                           PageExport{"TaxForm_ON_Sch2_tab1", false},
                                           PageExport{"TaxForm_ON_Sch11_tab1", false},
                                           PageExport{"TaxForm_ON_Credit_tab1", false},
                                           PageExport{"TaxForm_ON479_A_tab1", false},
                                           PageExport{"TaxForm_ON_Sch12_tab1", false},
                                           PageExport{"TaxForm_T1221_tab1", false}),
                         [](const ::testing::TestParamInfo<PageExport>& info) { return std::string(info.param.className); });

}  // namespace
