#pragma once
// Loads a provincial module at run time and takes its factory by its C name, as a host
// does. The module stays loaded for the rest of the process.
#include <corvale/CProvincialTaxManager.h>

#include <QString>
#include <stdexcept>

namespace host {

class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The module to load: the given path, else $ONTARIO_MODULE, else the module built beside
// this host.
QString modulePath(const QString& requested = QString());

// Loads the module (once per path) and answers its GetTaxManager; throws ModuleError.
GetTaxManagerFn loadTaxManagerFactory(const QString& path);

}  // namespace host
