// ontario-host: loads the Ontario module at run time and drives it as a host does.
#include <corvale/CProvincialTaxManager.h>
#include <dlfcn.h>
#include <cstdio>

int main() {
    void* module = dlopen(ONTARIO_MODULE_PATH, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "cannot load the Ontario module: %s\n", dlerror());
        return 1;
    }
    auto factory = reinterpret_cast<GetTaxManagerFn>(dlsym(module, "GetTaxManager"));
    if (!factory)
        return 1;
    CProvincialTaxManager* manager = factory();
    std::printf("province %d\n", manager->GetProvince());
    delete manager;
    return 0;
}
