/*
 * Picks the path of a provincial module, loads it and returns its factory function, turning a
 * failed load or lookup into a ModuleError.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <cstdlib>

namespace host {

QString modulePath(const QString& requested) {
    if (!requested.isEmpty())
        return requested;
    const char* fromEnvironment = std::getenv("ONTARIO_MODULE");
    // A variable set to an empty text counts as unset.
    if (fromEnvironment && *fromEnvironment)
        return QString::fromLocal8Bit(fromEnvironment);
    return QString::fromUtf8(ONTARIO_MODULE_PATH);
}

// RTLD_NOW makes an unresolved function fail here rather than at a later call. The handle is not
// closed, which keeps the returned pointer valid.
GetTaxManagerFn loadTaxManagerFactory(const QString& path) {
    // dlopen hands back the same handle for a module already loaded.
    void* module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw ModuleError(std::string("cannot load the Ontario module: ") + dlerror());
    void* factory = dlsym(module, "GetTaxManager");
    if (!factory)
        throw ModuleError("the module " + path.toStdString() + " exports no GetTaxManager");
    return reinterpret_cast<GetTaxManagerFn>(factory);
}

}  // namespace host
