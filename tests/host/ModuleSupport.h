#pragma once
// Loads the built module as a host does and gives the tests its factory, plus small
// helpers to reach a form's fields by their registered names.
#include <brennick/CField.h>
#include <brennick/CTaxData_Form.h>
#include <corvale/CProvincialTaxManager.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

namespace hosttest {

// The module stays loaded for the rest of the test process, as it does in a host.
inline GetTaxManagerFn moduleFactory() {
    static GetTaxManagerFn factory = [] {
        void* module = dlopen(ONTARIO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return GetTaxManagerFn(nullptr);
        return reinterpret_cast<GetTaxManagerFn>(dlsym(module, "GetTaxManager"));
    }();
    return factory;
}

using ManagerPtr = std::unique_ptr<CProvincialTaxManager>;

inline ManagerPtr newManager() {
    GetTaxManagerFn factory = moduleFactory();
    return ManagerPtr(factory ? factory() : nullptr);
}

inline CFloatField& amountField(CTaxData_Form& form, const char* name) {
    auto* field = dynamic_cast<CFloatField*>(form.findField(name));
    if (!field)
        throw std::runtime_error(std::string("no amount field ") + name);
    return *field;
}

inline CBoolField& boxField(CTaxData_Form& form, const char* name) {
    auto* field = dynamic_cast<CBoolField*>(form.findField(name));
    if (!field)
        throw std::runtime_error(std::string("no check box ") + name);
    return *field;
}

}  // namespace hosttest
