// The ON428 page classes the host may build itself are exported from the module with all
// their members: constructors, destructors, the binding, the meta-object operations, the
// static meta-object, the virtual table and the type information.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A member's linker name: the pattern with "@" standing for the class's length-prefixed name.
std::string mangled(const std::string& className, std::string pattern) {
    const std::string prefixed = std::to_string(className.size()) + className;
    pattern.replace(pattern.find('@'), 1, prefixed);
    return pattern;
}

TEST(ON428PageExports, EveryMemberOfTheExportedPagesIsADynamicSymbol) {
    void* module = dlopen(ONTARIO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const std::vector<std::string> members{
        "_ZN@C1EiP13CTaxData_FormP7QWidget",     // (int page number, form, parent)
        "_ZN@C1EPKcP13CTaxData_FormP7QWidget",   // (const char* page name, form, parent)
        "_ZN@D1Ev",
        "_ZN@D0Ev",
        "_ZN@17AssociateFormDataEv",
        "_ZNK@10metaObjectEv",
        "_ZN@11qt_metacastEPKc",
        "_ZN@11qt_metacallEN11QMetaObject4CallEiPPv",
        "_ZN@16staticMetaObjectE",
        "_ZTV@",
        "_ZTI@",
    };
    for (const char* page : {"TaxForm_ON_Tax_tab3", "TaxForm_ON_Tax_tab4", "TaxForm_ON_Tax_tab5"})
        for (const std::string& member : members)
            EXPECT_NE(dlsym(module, mangled(page, member).c_str()), nullptr) << mangled(page, member);
    dlclose(module);
}

}  // namespace
