#include "ExportedPages.h"

#include <brennick/BaseTaxPage.h>

#include <dlfcn.h>

#include <new>

namespace host {

namespace {

// A page class of the module holds nothing besides its base page but the pointer to its
// layout record.
constexpr size_t kPageClassSize = sizeof(BaseTaxPage) + sizeof(void*);

using PageConstructor = void (*)(void* self, int pageNumber, CTaxData_Form* form, QWidget* parent);

}  // namespace

const ExportedPageClass kON428HealthPremiumPage{"TaxForm_ON_Tax_tab5",
                                                "_ZN19TaxForm_ON_Tax_tab5C1EiP13CTaxData_FormP7QWidget"};

BaseTaxPage* buildExportedPage(const QString& modulePath, const ExportedPageClass& pageClass, int pageNumber,
                               CTaxData_Form* form, QWidget* parent) {
    void* module = dlopen(modulePath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!module)
        return nullptr;
    void* symbol = dlsym(module, pageClass.constructorSymbol);
    dlclose(module);  // the module stays loaded: the host's own handle keeps it
    if (!symbol)
        return nullptr;
    void* storage = ::operator new(kPageClassSize);
    try {
        reinterpret_cast<PageConstructor>(symbol)(storage, pageNumber, form, parent);
    } catch (...) {
        ::operator delete(storage);
        throw;
    }
    return static_cast<BaseTaxPage*>(storage);
}

}  // namespace host
